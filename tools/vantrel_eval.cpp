// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-eval: the calculation core on standard input and output.
// Piped, it answers every input line with exactly one output line (see tools/EvalCommand.h), flushed at
// once, so test harnesses in any language can drive it line by line. On a terminal it is a small
// calculator with a prompt.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "tools/EvalCommand.h"

namespace {

void writeLine(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void prompt() {
    std::fputs("> ", stdout);
    std::fflush(stdout);
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    const bool interactive = isatty(STDIN_FILENO) != 0;
    if (interactive) {
        writeLine("Vantrel Calc evaluator. Type an expression such as 2 ** 10 or Math.sin(Math.PI/6).");
        writeLine(std::string(vantrel::evalCommandSummary()) + "; Ctrl-D quits.");
        prompt();
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        writeLine(vantrel::answerEvalLine(line));
        if (interactive) prompt();
    }
    if (interactive) writeLine("");
    return 0;
}
