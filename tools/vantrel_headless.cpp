// The interface model over standard input and output: one JSON event a line in, one JSON snapshot a
// line out (after start-up and after each event). For tests and scripting.
#include <iostream>
#include <string>

#include "ui/BuildSettings.h"
#include "ui/CalculatorModel.h"
#include "ui/EventJson.h"
#include "ui/Snapshot.h"

int main() {
    std::ios::sync_with_stdio(false);
    vantrel::CalculatorModel model(vantrel::kRatesBaseAddress);
    const auto print = [](const nlohmann::ordered_json& value) {
        std::cout << vantrel::jsonLine(value) << std::endl;
    };

    print(vantrel::snapshotJson(model, model.start()));
    std::string line;
    while (std::getline(std::cin, line)) {
        auto parsed = vantrel::parseEvent(line);
        if (const auto* error = std::get_if<std::string>(&parsed)) {
            print({{"error", *error}});
            continue;
        }
        const vantrel::Effects effects = model.handle(std::get<vantrel::Event>(parsed));
        print(vantrel::snapshotJson(model, effects));
    }
    return 0;
}
