// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/EvalCommand.h"

#include <gtest/gtest.h>

#include <string>

using vantrel::answerEvalLine;

// Each line gets exactly one answer string; a line counts as a command only when ":" is its very
// first character, so " :number 5" is read as an expression and fails.
TEST(EvalLine, AnswersEachLineWithOneLine) {
    struct Case {
        const char* line;
        const char* answer;
    };
    // Expression answers are the evaluated number's text or "failure", and ":why" adds the
    // failure's reason; "Error" evaluates to NaN.
    const Case cases[] = {
        // Expressions, including texts that begin like a command but are not one.
        {"1+2", "3"},
        {"", "failure"},
        {" :number 5", "failure"},
        {"1/0", "Infinity"},
        {"Error", "NaN"},
        // The number forms take X exactly, including the special values.
        {":number 0.30000000000000004", "0.30000000000000004"},
        {":number -0", "0"},
        {":number NaN", "NaN"},
        {":number -Infinity", "-Infinity"},
        {":number 1e+21", "1e+21"},
        {":fixed 2 1.005", "1.00"},
        {":fixed   1\t1.25", "1.3"},
        {":precision 10 -1234567890.5", "-1234567891"},
        {":exponential 6 0", "0.000000e+0"},
        {":fixed 4 -Infinity", "-Infinity"},
        // The text commands keep everything after the one space, leading white space included.
        {":parse   12.5abc", "12.5"},
        {":parse -.5e3x", "-500"},
        {":parse", "NaN"},
        {":trim 100.0000000", "100"},
        {":trim 1.000000000e+12", "1.000000000e+12"},
        {":why 6*7", "42"},
        {":why 05", "failure: a number with a leading zero"},
        {":why (1", "failure: a missing parenthesis"},
        {":why", "failure: a missing operand"},
    };
    for (const Case& c : cases) {
        // All cases share one assertion, so the streamed line tells which case broke.
        EXPECT_EQ(answerEvalLine(c.line), c.answer) << "line: " << c.line;
    }
}

// A malformed command must not reach the evaluator's "failure" answers; its reply starts with
// "error:" and stays on one line.
TEST(EvalLine, MalformedCommandsAnswerWithAnError) {
    // Covers unknown or wrongly cased names, missing or extra operands, digit counts that are not
    // whole numbers or are out of range, and number spellings the forms reject, such as "+5",
    // "inf" and "1e400".
    const char* malformed[] = {":",
                               ":bogus 1",
                               ":number",
                               ":number 1 2",
                               ":number 1e",
                               ":number +5",
                               ":number 0x10",
                               ":number inf",
                               ":number nan",
                               ":number 1e400",
                               ":number 5abc",
                               ":fixed",
                               ":fixed 2",
                               ":fixed x 1",
                               ":fixed 2.5 1",
                               ":fixed 99999999999 1",
                               ":precision 3 1 2",
                               ":exponential 3 Infinityx",
                               ":Number 5"};
    for (const char* line : malformed) {
        std::string answer = answerEvalLine(line);
        // rfind with position 0 can only match at index 0, so comparing with 0 is a prefix test;
        // npos or any other index fails.
        EXPECT_EQ(answer.rfind("error:", 0), 0u) << "line: " << line << " answer: " << answer;
        EXPECT_EQ(answer.find('\n'), std::string::npos) << "line: " << line;
    }
}
