// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The names an entry holds in the expression language ("Math.PI", "Math.asin(", "sind(") and the names
// the keys show for them ("π", "sin⁻¹(", "sin(" with "°"). The entry and the kept history keep the
// machine names, so that a restore computes exactly what was computed; everything a person reads or
// copies is written with the shown names, and a paste reads the shown names back.
namespace vantrel {

// What a call does with degrees when the angle unit is degrees: sin takes them, sin⁻¹ gives them.
enum class AngleRole { None, Takes, Gives };

struct CallName {
    std::string_view shown;    // "sin(", "sin⁻¹(", "ln(", "√(": always ends with "("
    std::string_view radians;  // the call in the expression language: "Math.sin("
    std::string_view degrees;  // the call in degrees, "sind(", or empty where angles play no part
    AngleRole angle = AngleRole::None;
    bool prefix = false;  // "√", "³√", "e^": a plain number needs no parentheses ("√9", "e^2")
};

// Longer shown names first, so "sinh(" is not read as "sin(".
std::span<const CallName> callNames();

struct ConstantName {
    std::string_view shown;    // "π"
    std::string_view machine;  // "Math.PI"
};

// π, e, rand and "^" for "**".
std::span<const ConstantName> constantNames();

inline constexpr std::string_view kDegreeSign = "\u00B0";

// How a person reads an arithmetic text: names as the keys show them, "*" as "×", "/" as "÷", and "°"
// where a call works in degrees: "sind(30)" is "sin(30°)", "asind(0.5)" is "sin⁻¹(0.5)°",
// "Math.sqrt(9)" is "√9", "2**3" is "2^3". Everything else stands as it is.
std::string shownForm(std::string_view text);

// The byte length of the name the text ends with, which a person sees as one sign and deletes whole
// ("Math.PI", "Math.asin(", "sind(", "**", "ʸ√"); 0 when it ends with anything else.
std::size_t lastNameLength(std::string_view text);

}  // namespace vantrel
