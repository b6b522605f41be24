// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/modes/UnitTables.h"
#include "engines/modes/RestoreTarget.h"
#include "ui/CalculatorModel.h"

namespace vantrel {

// The category in view is kept when its table holds both units; otherwise the fixed-unit
// categories are tried in list order and the first holding both is chosen. Currency is searched
// only when it is the current category, and when no category fits, or the text gives no units,
// nothing changes.
void CalculatorModel::restoreConversionUnits(std::string_view raw) {
    const auto units = conversionUnits(raw);
    if (!units) return;
    const auto holdsBoth = [&](const UnitTable& table) {
        return findUnit(table, units->from) && findUnit(table, units->to);
    };
    const std::string& current = convert_.view().category;
    const UnitTable& currentTable =
        current == "currency" ? convert_.currencyTable() : fixedUnitTable(current);
    if (!holdsBoth(currentTable)) {
        const UnitCategory* found = nullptr;
        for (const UnitCategory& category : unitCategories())
            if (category.key != "currency" && holdsBoth(fixedUnitTable(category.key))) {
                found = &category;
                break;
            }
        if (!found) return;
        convert_.chooseCategory(found->key);
    }
    // Both picks come after any category change, so they land in the table that was found to hold
    // them.
    convert_.pickFrom(units->from);
    convert_.pickTo(units->to);
}

}  // namespace vantrel
