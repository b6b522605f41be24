/*
 * Evaluates a calculator entry to a double in one pass: the Tokenizer cuts the text into tokens on
 * demand, and the Parser pulls them one at a time and computes each value as it recognises a
 * grammar rule, so no tree is built. Precedence runs from | (loosest) through ^, &, the shifts, +
 * and -, and * / %, up to prefix signs and ** (tightest). Any failure sets a flag and turns the
 * current token Invalid, which unwinds every loop, so evaluate gives nullopt for any text that is
 * not exactly one whole expression.
 */
#include "engines/ExpressionEvaluator.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engines/TextScan.h"

namespace vantrel {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

enum class Kind {
    End,
    Invalid,  // a character that begins no token, or "++" / "--" written together
    Number,
    Name,
    Plus,
    Minus,
    Star,
    Slash,
    Percent,
    Power,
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
    std::string_view text;  // the number's or name's characters
};

// Reads tokens lazily from the front of the text; pos_ only moves forward, and once the text is
// used up every call returns End.
class Tokenizer {
  public:
    explicit Tokenizer(std::string_view text) : text_(text) {}

    Token next() {
        skipWhitespace();
        if (pos_ >= text_.size()) return {Kind::End, {}};
        const char c = text_[pos_];
        // A leading point counts as a number only when a digit follows: ".5" reads as a number,
        // while a lone "." falls through to symbol and comes out Invalid.
        if (isDigit(c) || (c == '.' && isDigit(at(pos_ + 1)))) return number();
        if (isAsciiLetter(c)) return name();
        return symbol(c);
    }

  private:
    char at(std::size_t i) const { return i < text_.size() ? text_[i] : '\0'; }

    void skipWhitespace() {
        while (pos_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[pos_]);
            if (c > ' ' && c < 0x80) return;  // the common case: printable ASCII
            const std::size_t ws = whitespaceLength(text_, pos_);
            // Control characters and non-ASCII bytes that whitespaceLength gives no length end the
            // skip; symbol then returns Invalid for them.
            if (ws == 0) return;
            pos_ += ws;
        }
    }

    Token number() {
        const std::size_t start = pos_;
        while (isDigit(at(pos_))) ++pos_;
        // The count of digits before the point feeds the octal check below.
        const std::size_t integerDigits = pos_ - start;
        if (at(pos_) == '.') {
            ++pos_;
            while (isDigit(at(pos_))) ++pos_;
        }
        // An exponent needs at least one digit; otherwise the "e" starts the next token.
        if (at(pos_) == 'e' || at(pos_) == 'E') {
            // j probes ahead without moving pos_, so in "2e" or "2e+" the number stays "2" and the
            // "e" is read next as a name, which fails because it is no known constant.
            std::size_t j = pos_ + 1;
            if (at(j) == '+' || at(j) == '-') ++j;
            if (isDigit(at(j))) {
                while (isDigit(at(j))) ++j;
                pos_ = j;
            }
        }
        // Octal-looking numbers are rejected rather than guessed at: 05, 00, 00.5.
        if (integerDigits >= 2 && text_[start] == '0') return {Kind::Invalid, {}};
        return {Kind::Number, text_.substr(start, pos_ - start)};
    }

    Token name() {
        const std::size_t start = pos_;
        const auto word = [this] {
            while (isAsciiLetter(at(pos_)) || isDigit(at(pos_))) ++pos_;
        };
        word();
        // Only "Math." followed by a letter joins into one name, as in "Math.sin" or "Math.PI";
        // "Math" alone or "Math.5" stays the bare name "Math", which no lookup knows.
        if (text_.substr(start, pos_ - start) == "Math" && at(pos_) == '.' && isAsciiLetter(at(pos_ + 1))) {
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
                // A doubled sign is refused outright, so "--5" fails, while "- -5" reads as two
                // prefix minuses and gives 5.
                return following == '+' ? Token{Kind::Invalid, {}} : take(1, Kind::Plus);
            case '-':
                return following == '-' ? Token{Kind::Invalid, {}} : take(1, Kind::Minus);
            case '*':
                return following == '*' ? take(2, Kind::Power) : take(1, Kind::Star);
            case '<':
                // A single < or > is no operator here and fails the text.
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
            case '(':
                return take(1, Kind::LeftParen);
            case ')':
                return take(1, Kind::RightParen);
            default:
                return {Kind::Invalid, {}};
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

double randomUnit() {
    static std::mt19937_64 generator{std::random_device{}()};
    // The generator is seeded once per process and shared by every call; the top 53 of its 64
    // bits, scaled by 2^-53, give multiples of 2^-53 from 0 up to 1 - 2^-53.
    return static_cast<double>(generator() >> 11) * 0x1.0p-53;  // 53 random bits: uniform in [0, 1)
}

// The bit operators see their operands as signed 32-bit integers.
std::int32_t toInt32(double v) {
    // Truncates toward zero, then wraps modulo 2^32: 4294967297 gives 1; -1.5 truncates to -1,
    // becomes 4294967295 and then -1; 2147483648 gives -2147483648. NaN and the infinities give 0.
    if (!std::isfinite(v)) return 0;
    double m = std::fmod(std::trunc(v), 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(m));
}

double power(double base, double exponent) {
    // The order of the checks matters: a NaN exponent gives NaN first, then a zero exponent gives
    // 1 even for a NaN base, so NaN ** 0 is 1 but 0 ** NaN is NaN.
    if (std::isnan(exponent)) return kNaN;
    if (exponent == 0) return 1;
    if (std::isnan(base)) return kNaN;
    if (std::fabs(base) == 1 && std::isinf(exponent)) return kNaN;  // the C library says 1 here
    return std::pow(base, exponent);
}

// The C library's cube root is off by an ulp on exact cubes (cbrt(-27) is -3.0000000000000004 and
// cbrt(3.375) is 1.5000000000000002); one Newton step in extended precision rounds them right.
double cubeRoot(double v) {
    // Zero, the infinities and NaN go to cbrt unchanged, which keeps the sign of -0 and avoids
    // dividing by 3r² = 0 in the Newton step.
    if (!std::isfinite(v) || v == 0) return std::cbrt(v);
    const long double a = std::fabs(v);
    long double r = std::cbrt(std::fabs(v));
    // Newton's step for r³ = a, computed in long double before rounding back to double.
    r -= (r * r * r - a) / (3 * r * r);
    return std::copysign(static_cast<double>(r), v);
}

using Function = double (*)(double);

struct NamedFunction {
    std::string_view name;
    Function function;
};

const std::array<NamedFunction, 11> kFunctions{{
    {"Math.sin", [](double v) { return std::sin(v); }},
    {"Math.cos", [](double v) { return std::cos(v); }},
    {"Math.tan", [](double v) { return std::tan(v); }},
    {"Math.sinh", [](double v) { return std::sinh(v); }},
    {"Math.cosh", [](double v) { return std::cosh(v); }},
    {"Math.tanh", [](double v) { return std::tanh(v); }},
    {"Math.sqrt", [](double v) { return std::sqrt(v); }},
    {"Math.cbrt", cubeRoot},
    {"Math.exp", [](double v) { return std::exp(v); }},
    {"Math.log", [](double v) { return std::log(v); }},
    {"Math.log10", [](double v) { return std::log10(v); }},
}};

// Linear search over the eleven names; nullptr means the name is no function.
Function findFunction(std::string_view name) {
    for (const auto& f : kFunctions)
        if (f.name == name) return f.function;
    return nullptr;
}

std::optional<double> findConstant(std::string_view name) {
    if (name == "Math.PI") return 3.141592653589793;
    if (name == "Math.E") return 2.718281828459045;
    if (name == "NaN" || name == "Error") return kNaN;  // "Error" is what a failed calculation leaves
    if (name == "Infinity") return std::numeric_limits<double>::infinity();
    return std::nullopt;
}

// Recursive descent that evaluates as it reads. Recursion happens only through parentheses, calls
// and prefix operators, each of which counts against kMaxDepth, so the stack stays small whatever
// the text; operator chains are loops.
class Parser {
  public:
    // Reads the first token at once, so current_ always holds the token being considered.
    explicit Parser(std::string_view text) : tokens_(text) { advance(); }

    std::optional<double> parseWhole() {
        const double value = bitOr();
        // Trailing tokens fail the whole text: "1 2" reads 1 and then stops at a Number instead of
        // End.
        if (failed_ || current_.kind != Kind::End) return std::nullopt;
        return value;
    }

  private:
    void advance() { current_ = tokens_.next(); }
    bool accept(Kind kind) {
        if (current_.kind != kind) return false;
        advance();
        return true;
    }
    // Returns NaN so that callers can return fail() directly as their own value.
    double fail() {
        failed_ = true;
        current_ = {Kind::Invalid, {}};  // stops every loop above at once
        return kNaN;
    }
    bool enter() {
        // Each nesting level (parenthesis, call or prefix sign) raises depth_; going past
        // kMaxDepth fails the parse instead of recursing further.
        if (++depth_ > ExpressionEvaluator::kMaxDepth) {
            fail();
            return false;
        }
        return true;
    }
    void leave() { --depth_; }

    double bitOr() {
        double v = bitXor();
        while (accept(Kind::Pipe)) v = toInt32(v) | toInt32(bitXor());
        return v;
    }
    double bitXor() {
        double v = bitAnd();
        while (accept(Kind::Caret)) v = toInt32(v) ^ toInt32(bitAnd());
        return v;
    }
    double bitAnd() {
        double v = shift();
        while (accept(Kind::Ampersand)) v = toInt32(v) & toInt32(shift());
        return v;
    }
    double shift() {
        double v = additive();
        for (;;) {
            if (accept(Kind::ShiftLeft)) {
                // Only the low five bits of the count are kept, so 1 << 33 is 1 << 1 = 2. Shifting
                // the unsigned form keeps the shift defined when bits reach the sign: 1 << 31
                // gives -2147483648.
                const auto count = static_cast<std::uint32_t>(toInt32(additive())) & 31u;
                v = static_cast<std::int32_t>(static_cast<std::uint32_t>(toInt32(v)) << count);
            } else if (accept(Kind::ShiftRight)) {
                const auto count = static_cast<std::uint32_t>(toInt32(additive())) & 31u;
                v = toInt32(v) >> count;  // arithmetic: copies of the sign bit fill in
            } else {
                return v;
            }
        }
    }
    // The loops make operators of equal rank group from the left: 10 - 2 - 3 is (10 - 2) - 3 = 5.
    double additive() {
        double v = multiplicative();
        for (;;) {
            if (accept(Kind::Plus))
                v = v + multiplicative();
            else if (accept(Kind::Minus))
                v = v - multiplicative();
            else
                return v;
        }
    }
    double multiplicative() {
        double v = unaryOrPower();
        for (;;) {
            if (accept(Kind::Star))
                v = v * unaryOrPower();
            else if (accept(Kind::Slash))
                v = v / unaryOrPower();
            else if (accept(Kind::Percent))
                v = std::fmod(v, unaryOrPower());  // sign of the dividend, exact
            else
                return v;
        }
    }

    static bool isPrefix(Kind kind) {
        return kind == Kind::Plus || kind == Kind::Minus || kind == Kind::Tilde;
    }

    // A prefix form never stands left of "**": -5 ** 2 is refused rather than guessed at.
    double unaryOrPower() {
        // A prefix form such as -5 may stand alone, but a "**" right after it fails the parse.
        if (isPrefix(current_.kind)) {
            const double v = prefixForm();
            if (current_.kind == Kind::Power) return fail();
            return v;
        }
        const double first = operand();
        if (current_.kind != Kind::Power) return first;
        // operand ("**" level-2 form)*, grouping from the right; a prefix form ends the chain.
        std::vector<double> chain{first};
        while (accept(Kind::Power)) {
            if (isPrefix(current_.kind)) {
                chain.push_back(prefixForm());
                if (current_.kind == Kind::Power) return fail();
                break;
            }
            chain.push_back(operand());
        }
        // Folds from the right: for 2 ** 3 ** 2 the chain is [2, 3, 2], giving power(3, 2) = 9 and
        // then power(2, 9) = 512. A prefix form may close the chain as the last exponent, so 2 **
        // -1 is 0.5.
        double v = chain.back();
        for (std::size_t i = chain.size() - 1; i-- > 0;) v = power(chain[i], v);
        return v;
    }

    double prefixForm() {
        const Kind op = current_.kind;
        advance();
        if (!enter()) return kNaN;
        // Prefix signs stack through this recursion, each level counted by enter: "~-5" is
        // ~toInt32(-5) = 4.
        const double v = isPrefix(current_.kind) ? prefixForm() : operand();
        leave();
        switch (op) {
            case Kind::Minus:
                return -v;
            case Kind::Tilde:
                return ~toInt32(v);
            default:
                // Unary plus leaves the value as it is.
                return v;
        }
    }

    double parenthesised() {
        // Serves both grouping and function arguments; the closing parenthesis is required, so
        // "(1" fails.
        if (!accept(Kind::LeftParen) || !enter()) return fail();
        const double v = bitOr();
        leave();
        if (!accept(Kind::RightParen)) return fail();
        return v;
    }

    double operand() {
        const Token token = current_;
        switch (token.kind) {
            case Kind::Number:
                advance();
                return decimalValue(token.text);
            case Kind::LeftParen:
                return parenthesised();
            case Kind::Name:
                advance();
                if (const auto constant = findConstant(token.text)) return *constant;
                // A function name must be followed at once by a parenthesised argument, so
                // "Math.sin 1" fails.
                if (const Function f = findFunction(token.text)) return f(parenthesised());
                if (token.text == "Math.random") {
                    // Math.random takes only an empty argument list; "Math.random(1)" fails.
                    if (!accept(Kind::LeftParen) || !accept(Kind::RightParen)) return fail();
                    return randomUnit();
                }
                return fail();
            default:
                return fail();
        }
    }

    Tokenizer tokens_;
    Token current_;
    int depth_ = 0;
    bool failed_ = false;
};

}  // namespace

// Each call builds a fresh Parser, so evaluations share no state except the random generator.
std::optional<double> ExpressionEvaluator::evaluate(std::string_view text) {
    return Parser(text).parseWhole();
}

}  // namespace vantrel
