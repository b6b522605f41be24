// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/expression/ExpressionEvaluator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "engines/expression/DegreeTrig.h"
#include "engines/expression/Factorial.h"
#include "engines/expression/RealRoot.h"
#include "engines/text/TextScan.h"

namespace vantrel {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

enum class Kind {
    End,
    Invalid,  // a character that begins no token, or "++" / "--" written together
    Number,
    Name,
    Variable,  // a letter standing for the bound value
    Plus,
    Minus,
    Star,
    Slash,
    Percent,
    Power,
    Root,  // "ʸ√"
    Bang,  // a postfix "!"
    ShiftLeft,
    ShiftRight,
    Ampersand,
    Pipe,
    Caret,
    Tilde,
    LeftParen,
    RightParen,
};

struct Token {
    Kind kind = Kind::End;
    std::string_view text;                                      // the number's or name's characters
    EvaluationFailure why = EvaluationFailure::StrayCharacter;  // Kind::Invalid only
};

class Tokenizer {
  public:
    // variable: the lower-case letter that stands for the bound value, or '\0' for none.
    Tokenizer(std::string_view text, char variable)
        : text_(text),
          variable_(variable),
          variableUpper_(static_cast<char>(variable ? variable - 'a' + 'A' : 0)) {}

    Token next() {
        skipWhitespace();
        if (pos_ >= text_.size()) return {Kind::End, {}};
        const char c = text_[pos_];
        if (isDigit(c) || (c == '.' && isDigit(at(pos_ + 1)))) return number();
        if (isVariable(c)) {
            ++pos_;
            return {Kind::Variable, {}};
        }
        if (isAsciiLetter(c)) return name();
        return symbol(c);
    }

  private:
    char at(std::size_t i) const { return i < text_.size() ? text_[i] : '\0'; }
    bool isVariable(char c) const { return c != '\0' && (c == variable_ || c == variableUpper_); }
    // The variable's letter ends a word: written out, the value's "(" stands there.
    bool isWordLetter(char c) const { return isAsciiLetter(c) && !isVariable(c); }

    void skipWhitespace() {
        while (pos_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[pos_]);
            if (c > ' ' && c < 0x80) return;  // the common case: printable ASCII
            const std::size_t ws = whitespaceLength(text_, pos_);
            if (ws == 0) return;
            pos_ += ws;
        }
    }

    Token number() {
        const std::size_t start = pos_;
        while (isDigit(at(pos_))) ++pos_;
        const std::size_t integerDigits = pos_ - start;
        if (at(pos_) == '.') {
            ++pos_;
            while (isDigit(at(pos_))) ++pos_;
        }
        // An exponent needs at least one digit; otherwise the "e" starts the next token.
        if (at(pos_) == 'e' || at(pos_) == 'E') {
            std::size_t j = pos_ + 1;
            if (at(j) == '+' || at(j) == '-') ++j;
            if (isDigit(at(j))) {
                while (isDigit(at(j))) ++j;
                pos_ = j;
            }
        }
        // Octal-looking numbers are rejected rather than guessed at: 05, 00, 00.5.
        if (integerDigits >= 2 && text_[start] == '0')
            return {Kind::Invalid, {}, EvaluationFailure::LeadingZero};
        return {Kind::Number, text_.substr(start, pos_ - start)};
    }

    Token name() {
        const std::size_t start = pos_;
        const auto word = [this] {
            while (isWordLetter(at(pos_)) || isDigit(at(pos_))) ++pos_;
        };
        word();
        if (text_.substr(start, pos_ - start) == "Math" && at(pos_) == '.' && isWordLetter(at(pos_ + 1))) {
            ++pos_;
            word();
        }
        return {Kind::Name, text_.substr(start, pos_ - start)};
    }

    Token symbol(char c) {
        const char following = at(pos_ + 1);
        const auto take = [this](std::size_t length, Kind kind) {
            pos_ += length;
            return Token{kind, {}};
        };
        switch (c) {
            case '+':
                return following == '+' ? Token{Kind::Invalid, {}, EvaluationFailure::DoubledSign}
                                        : take(1, Kind::Plus);
            case '-':
                return following == '-' ? Token{Kind::Invalid, {}, EvaluationFailure::DoubledSign}
                                        : take(1, Kind::Minus);
            case '*':
                return following == '*' ? take(2, Kind::Power) : take(1, Kind::Star);
            case '<':
                return following == '<' ? take(2, Kind::ShiftLeft) : Token{Kind::Invalid, {}};
            case '>':
                return following == '>' ? take(2, Kind::ShiftRight) : Token{Kind::Invalid, {}};
            case '/':
                return take(1, Kind::Slash);
            case '%':
                return take(1, Kind::Percent);
            case '&':
                return take(1, Kind::Ampersand);
            case '|':
                return take(1, Kind::Pipe);
            case '^':
                return take(1, Kind::Caret);
            case '~':
                return take(1, Kind::Tilde);
            case '!':
                return take(1, Kind::Bang);
            case '(':
                return take(1, Kind::LeftParen);
            case ')':
                return take(1, Kind::RightParen);
            default:
                if (text_.substr(pos_).starts_with(ExpressionEvaluator::kRootOperator))
                    return take(ExpressionEvaluator::kRootOperator.size(), Kind::Root);
                return {Kind::Invalid, {}};
        }
    }

    std::string_view text_;
    char variable_;
    char variableUpper_;
    std::size_t pos_ = 0;
};

// The C library's cube root is off by an ulp on exact cubes (cbrt(-27) is -3.0000000000000004 and
// cbrt(3.375) is 1.5000000000000002); one Newton step in extended precision rounds them right.
double cubeRoot(double v) {
    if (!std::isfinite(v) || v == 0) return std::cbrt(v);
    const long double a = std::fabs(v);
    long double r = std::cbrt(std::fabs(v));
    r -= (r * r * r - a) / (3 * r * r);
    return std::copysign(static_cast<double>(r), v);
}

using expression::Function;
using expression::Op;

struct NamedFunction {
    std::string_view name;
    Function function;
};

const std::array<NamedFunction, 23> kFunctions{{
    {"Math.sin", [](double v) { return std::sin(v); }},
    {"Math.cos", [](double v) { return std::cos(v); }},
    {"Math.tan", [](double v) { return std::tan(v); }},
    {"Math.asin", [](double v) { return std::asin(v); }},
    {"Math.acos", [](double v) { return std::acos(v); }},
    {"Math.atan", [](double v) { return std::atan(v); }},
    {"Math.sinh", [](double v) { return std::sinh(v); }},
    {"Math.cosh", [](double v) { return std::cosh(v); }},
    {"Math.tanh", [](double v) { return std::tanh(v); }},
    {"Math.asinh", [](double v) { return std::asinh(v); }},
    {"Math.acosh", [](double v) { return std::acosh(v); }},
    {"Math.atanh", [](double v) { return std::atanh(v); }},
    // The same circular functions in degrees; the history writes what the keys did in degrees with them.
    {"sind", sinDegrees},
    {"cosd", cosDegrees},
    {"tand", tanDegrees},
    {"asind", asinDegrees},
    {"acosd", acosDegrees},
    {"atand", atanDegrees},
    {"Math.sqrt", [](double v) { return std::sqrt(v); }},
    {"Math.cbrt", cubeRoot},
    {"Math.exp", [](double v) { return std::exp(v); }},
    {"Math.log", [](double v) { return std::log(v); }},
    {"Math.log10", [](double v) { return std::log10(v); }},
}};

Function findFunction(std::string_view name) {
    for (const auto& f : kFunctions)
        if (f.name == name) return f.function;
    return nullptr;
}

std::optional<double> findConstant(std::string_view name) {
    if (name == "Math.PI") return 3.141592653589793;
    if (name == "Math.E") return 2.718281828459045;
    if (name == "NaN" || name == kErrorText) return kNaN;  // what a failed calculation leaves
    if (name == "Infinity") return std::numeric_limits<double>::infinity();
    return std::nullopt;
}

// Recursive descent that writes the program in postfix order as it reads. Recursion happens only
// through parentheses, calls and prefix operators, each of which counts against kMaxDepth, so the
// stack stays small whatever the text; operator chains are loops.
class Parser {
  public:
    Parser(std::string_view text, char variable, std::vector<Op>& ops, int& variableDepth)
        : tokens_(text, variable), source_(text), ops_(ops), variableDepth_(variableDepth) {
        ops_.reserve(text.size() / 2 + 4);
        advance();
    }

    // The reason the text is not an expression, or none when it is.
    std::optional<EvaluationFailure> parseWhole() {
        bitOr();
        if (!failure_ && current_.kind != Kind::End)
            failure_ = current_.kind == Kind::Invalid ? current_.why : EvaluationFailure::TextLeftOver;
        return failure_;
    }

  private:
    void advance() { current_ = tokens_.next(); }
    bool accept(Kind kind) {
        if (current_.kind != kind) return false;
        advance();
        return true;
    }
    // The first reason found is the one reported.
    void fail(EvaluationFailure why) {
        if (!failure_) failure_ = why;
        current_ = {Kind::Invalid, {}, why};  // stops every loop above at once
    }
    // Fails where a token of another kind was expected: an unreadable token gives its own reason.
    void failExpecting(EvaluationFailure why) { fail(current_.kind == Kind::Invalid ? current_.why : why); }
    bool enter() {
        if (++depth_ > ExpressionEvaluator::kMaxDepth) {
            fail(EvaluationFailure::NestingTooDeep);
            return false;
        }
        return true;
    }
    void leave() { --depth_; }
    void emit(Op::Code code, double number = 0, Function function = nullptr) {
        ops_.push_back({code, number, function});
    }

    // One level of left-grouping binary operators: operand (op operand)*.
    template <typename Operand>
    void chain(Operand operand, std::initializer_list<std::pair<Kind, Op::Code>> operators) {
        operand();
        for (;;) {
            const auto* found = std::find_if(operators.begin(), operators.end(), [this](const auto& entry) {
                return entry.first == current_.kind;
            });
            if (found == operators.end()) return;
            advance();
            operand();
            emit(found->second);
        }
    }

    void bitOr() {
        chain([this] { bitXor(); }, {{Kind::Pipe, Op::Code::Or}});
    }
    void bitXor() {
        chain([this] { bitAnd(); }, {{Kind::Caret, Op::Code::Xor}});
    }
    void bitAnd() {
        chain([this] { shift(); }, {{Kind::Ampersand, Op::Code::And}});
    }
    void shift() {
        chain([this] { additive(); },
              {{Kind::ShiftLeft, Op::Code::ShiftLeft}, {Kind::ShiftRight, Op::Code::ShiftRight}});
    }
    void additive() {
        chain([this] { multiplicative(); }, {{Kind::Plus, Op::Code::Add}, {Kind::Minus, Op::Code::Subtract}});
    }
    void multiplicative() {
        chain([this] { unaryOrPower(); }, {{Kind::Star, Op::Code::Multiply},
                                           {Kind::Slash, Op::Code::Divide},
                                           {Kind::Percent, Op::Code::Remainder}});
    }

    static bool isPrefix(Kind kind) {
        return kind == Kind::Plus || kind == Kind::Minus || kind == Kind::Tilde;
    }

    // Level 2: "**" and "ʸ√" chains, grouping from the right (all operands first, then the operators
    // in reverse). A prefix form never stands left of "**": -5 ** 2 is refused rather than guessed at.
    // It may stand left of "ʸ√", whose left side is the signed number the user sees: -27 ʸ√ 3 is -3.
    void unaryOrPower() {
        const bool prefixed = levelTwoOperand();
        // Most operands stand alone; the chain's storage is set up only where a chain follows.
        if (current_.kind == Kind::Power || current_.kind == Kind::Root) powerChain(prefixed);
    }

    // The rest of a level-2 form whose first operand has been read: its "**" and "ʸ√" operators come
    // out after all their operands, in reverse.
    void powerChain(bool prefixed) {
        std::vector<Op::Code> pending;
        do {
            if (current_.kind == Kind::Power && prefixed) return fail(EvaluationFailure::PowerAfterPrefix);
            pending.push_back(current_.kind == Kind::Power ? Op::Code::Power : Op::Code::Root);
            advance();
            prefixed = levelTwoOperand();
        } while (current_.kind == Kind::Power || current_.kind == Kind::Root);
        for (auto code = pending.rbegin(); code != pending.rend(); ++code) emit(*code);
    }

    // A prefix form or an operand; true for a prefix form.
    bool levelTwoOperand() {
        if (!isPrefix(current_.kind)) {
            operand();
            return false;
        }
        prefixForm();
        return true;
    }

    void prefixForm() {
        const Kind op = current_.kind;
        advance();
        if (!enter()) return;
        if (isPrefix(current_.kind))
            prefixForm();
        else
            operand();
        leave();
        if (op == Kind::Minus) emit(Op::Code::Negate);
        if (op == Kind::Tilde) emit(Op::Code::BitNot);
    }

    void parenthesised() {
        if (!accept(Kind::LeftParen)) return failExpecting(EvaluationFailure::MissingParenthesis);
        if (!enter()) return;
        bitOr();
        leave();
        if (!accept(Kind::RightParen)) failExpecting(EvaluationFailure::MissingParenthesis);
    }

    void variable() {
        advance();
        variableDepth_ = std::max(variableDepth_, depth_);
        emit(Op::Code::Variable);
    }

    // A primary with at most one postfix "!": 3!**2 is 36, -3! is -6; 5!! is refused rather than
    // taken for the double factorial.
    void operand() {
        primary();
        if (accept(Kind::Bang)) {
            emit(Op::Code::Call, 0, factorial);
            if (current_.kind == Kind::Bang) fail(EvaluationFailure::TextLeftOver);
        }
    }

    void primary() {
        const Token token = current_;
        switch (token.kind) {
            case Kind::Number:
                advance();
                emit(Op::Code::Number, decimalValue(token.text));
                ops_.back().textBegin = static_cast<std::uint32_t>(token.text.data() - source_.data());
                ops_.back().textLength = static_cast<std::uint32_t>(token.text.size());
                return;
            case Kind::Variable:
                return variable();
            case Kind::LeftParen:
                return parenthesised();
            case Kind::Name:
                advance();
                if (const auto constant = findConstant(token.text)) return emit(Op::Code::Number, *constant);
                if (const Function f = findFunction(token.text)) {
                    // Written out, the variable brings its own parentheses: "Math.sinx" is Math.sin((v)).
                    if (current_.kind == Kind::Variable)
                        variable();
                    else
                        parenthesised();
                    return emit(Op::Code::Call, 0, f);
                }
                if (token.text == "Math.random") {
                    if (!accept(Kind::LeftParen) || !accept(Kind::RightParen))
                        return failExpecting(EvaluationFailure::MissingParenthesis);
                    return emit(Op::Code::Random);
                }
                return fail(EvaluationFailure::UnknownName);
            default:
                return failExpecting(EvaluationFailure::MissingOperand);
        }
    }

    Tokenizer tokens_;
    std::string_view source_;
    Token current_;
    std::vector<Op>& ops_;
    int& variableDepth_;
    int depth_ = 0;
    std::optional<EvaluationFailure> failure_;
};

}  // namespace

std::optional<double> ExpressionEvaluator::evaluate(std::string_view text) {
    return evaluateExplained(text).value;
}

ExpressionEvaluator::Outcome ExpressionEvaluator::evaluateExplained(std::string_view text) {
    // One program's storage serves every evaluation, so a fresh text costs no allocation.
    thread_local CompiledExpression program;
    program.ops_.clear();
    program.variableDepth_ = -1;
    program.failure_ = Parser(text, '\0', program.ops_, program.variableDepth_).parseWhole();
    return {program.evaluate(), program.failure_};
}

std::string_view describeFailure(EvaluationFailure failure) {
    switch (failure) {
        case EvaluationFailure::NestingTooDeep:
            return "nesting too deep";
        case EvaluationFailure::UnknownName:
            return "unknown name";
        case EvaluationFailure::LeadingZero:
            return "a number with a leading zero";
        case EvaluationFailure::StrayCharacter:
            return "a character that starts no token";
        case EvaluationFailure::DoubledSign:
            return "a doubled sign";
        case EvaluationFailure::MissingOperand:
            return "a missing operand";
        case EvaluationFailure::PowerAfterPrefix:
            return "a prefix form left of \"**\"";
        case EvaluationFailure::MissingParenthesis:
            return "a missing parenthesis";
        case EvaluationFailure::TextLeftOver:
            return "text left over";
    }
    return "unknown failure";
}

CompiledExpression ExpressionEvaluator::compile(std::string_view text, char variable) {
    CompiledExpression program;
    program.failure_ = Parser(text, variable, program.ops_, program.variableDepth_).parseWhole();
    return program;
}

}  // namespace vantrel
