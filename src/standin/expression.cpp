/*
 * Works out the expressions that stand between braces in a text. Each is read once from left to
 * right by recursive descent, one method for each level of precedence from Choice() down to
 * Term(), and the values are computed on the way with no tree in between. The operators decide
 * whether a value is used as a number or a text. A word before a parenthesis is sought among the
 * functions, another word in the scope, and what cannot be read throws a StyleError.
 */
#include "standin/expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <vector>

#include "standin/words.h"

namespace tavo::standin {
namespace {

using Args = std::vector<Datum>;

double Radians(const Datum& degrees) { return degrees.Number() * std::numbers::pi / 180; }

// Never negative, so that it can count round a list.
double Modulo(double value, double base) { return base == 0 ? 0 : value - base * std::floor(value / base); }

// pick(n, 'a b c'): the n-th word, counting round.
Datum Pick(const Args& args) {
  const std::string list = args[1].Text();
  const auto words = Words(list);
  if (words.empty()) return list;
  // Counts round from either end: for three words -1 gives index 2, and 1.7 is cut to 1.
  const auto index = static_cast<size_t>(Modulo(args[0].Number(), static_cast<double>(words.size())));
  // Rounding can make Modulo() return the base itself, as for -1e-20 with three words, so the
  // index is capped.
  return std::string(words[std::min(index, words.size() - 1)]);
}

// key(p, '0 10 5'): the value at p, from 0 to 1, of a line through evenly spaced key frames.
Datum Key(const Args& args) {
  const auto keys = ParseNumbers(args[1].Text());
  if (keys.size() < 2) throw StyleError("key() needs two key frames");
  const double at = std::clamp(args[0].Number(), 0.0, 1.0) * static_cast<double>(keys.size() - 1);
  // key(0.75, '0 10 5') reaches 0.75 * 2 = 1.5, halfway from 10 to 5, which is 7.5. The cap leaves
  // a next frame to read at p = 1, where the result is the last key.
  const size_t first = std::min(static_cast<size_t>(at), keys.size() - 2);
  return std::lerp(keys[first], keys[first + 1], at - static_cast<double>(first));
}

// width('text', size) is reckoned, not measured, so that no picture's size depends on the fonts at hand; the digits
// and the point as the game's font sets them, a little wider, so that a strip of digit pictures reads as one number.
Datum Width(const Args& args) {
  double ems = 0;
  for (const unsigned char byte : args[0].Text()) {
    // The first byte of a multi-byte UTF-8 character counts as one em, and the bytes that continue
    // it, 0x80 to 0xbf, add nothing.
    if (byte >= 0xc0) {
      ems += 1;
    } else if (byte < 0x80) {
      ems += byte == '%'                                                                         ? 0.85
             : byte == '.'                                                                       ? 0.28
             : std::isdigit(byte) != 0                                                           ? 0.56
             : std::string_view(" :/!I").find(static_cast<char>(byte)) != std::string_view::npos ? 0.35
                                                                                                 : 0.6;
    }
  }
  return std::ceil(ems * args[1].Number());
}

Datum Alpha(const Args& args) {
  Color4B color = ParseColor(args[0].Text());
  color.a = static_cast<uint8_t>(std::clamp(args[1].Number(), 0.0, 1.0) * color.a);
  return ColorText(color);
}

struct Function {
  std::string_view name;
  size_t arity;
  Datum (*call)(const Args&);
};

constexpr Function kFunctions[] = {
    {"sin", 1, [](const Args& a) -> Datum { return std::sin(Radians(a[0])); }},
    {"cos", 1, [](const Args& a) -> Datum { return std::cos(Radians(a[0])); }},
    {"abs", 1, [](const Args& a) -> Datum { return std::abs(a[0].Number()); }},
    {"floor", 1, [](const Args& a) -> Datum { return std::floor(a[0].Number()); }},
    {"min", 2, [](const Args& a) -> Datum { return std::min(a[0].Number(), a[1].Number()); }},
    {"max", 2, [](const Args& a) -> Datum { return std::max(a[0].Number(), a[1].Number()); }},
    // From 0 to 1, and always the same for one argument.
    {"rand", 1, [](const Args& a) -> Datum { return Modulo(std::sin(a[0].Number() * 12.9898 + 1) * 43758.5453, 1); }},
    {"shade", 2, [](const Args& a) -> Datum { return ColorText(Shade(ParseColor(a[0].Text()), a[1].Number())); }},
    {"alpha", 2, Alpha},
    {"pick", 2, Pick},
    {"key", 2, Key},
    {"width", 2, Width},
};

// Evaluates as it reads. The operators and their precedence are those of C.
class Evaluator {
 public:
  Evaluator(std::string_view source, const Scope& scope) : source_(source), rest_(source), scope_(scope) {}

  Datum Run() {
    Datum value = Choice();
    // Text left over, as in "1 2", is a fault. Trailing blanks are gone by now, since Take() drops
    // blanks even when its token is absent.
    if (!rest_.empty()) Fail();
    return value;
  }

 private:
  [[noreturn]] void Fail() const { throw StyleError(fmt::format("cannot read {{{}}}", source_)); }

  bool Take(std::string_view token) {
    while (!rest_.empty() && rest_.front() == ' ') rest_.remove_prefix(1);
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  void Expect(std::string_view token) {
    if (!Take(token)) Fail();
  }

  std::string_view TakeWhile(auto belongs) {
    const auto count = static_cast<size_t>(std::ranges::find_if_not(rest_, belongs) - rest_.begin());
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  // Both branches are evaluated, since reading and evaluating are one step; a name missing from
  // the scope fails even in the branch not taken.
  Datum Choice() {
    Datum test = Either();
    if (!Take("?")) return test;
    Datum yes = Choice();
    Expect(":");
    Datum no = Choice();
    return test.IsTrue() ? yes : no;
  }

  // The right side is called first so that it is read even when the left has decided; unread, it
  // would stay in rest_ and Run() would fail. The result is 1 or 0.
  Datum Either() {
    Datum value = Both();
    while (Take("||")) value = Both().IsTrue() || value.IsTrue();
    return value;
  }

  Datum Both() {
    Datum value = Comparison();
    while (Take("&&")) value = Comparison().IsTrue() && value.IsTrue();
    return value;
  }

  // Equality compares texts, and numbers become texts of three decimals at most, so 0.0001 == 0
  // holds and '01' == 1 does not. Comparisons do not chain: "a < b < c" leaves text unread and
  // fails.
  Datum Comparison() {
    Datum left = Sum();
    if (Take("==")) return left.Text() == Sum().Text();
    if (Take("!=")) return left.Text() != Sum().Text();
    if (Take("<")) return left.Number() < Sum().Number();
    if (Take(">")) return left.Number() > Sum().Number();
    return left;
  }

  Datum Sum() {
    for (Datum value = Product();;) {
      if (Take("+")) {
        value = value.Number() + Product().Number();
      } else if (Take("-")) {
        value = value.Number() - Product().Number();
      } else {
        return value;
      }
    }
  }

  Datum Product() {
    for (Datum value = Term();;) {
      if (Take("*")) {
        value = value.Number() * Term().Number();
      } else if (Take("/")) {
        const double divisor = Term().Number();
        value = divisor == 0 ? 0 : value.Number() / divisor;
      } else if (Take("%")) {
        // The result takes the sign of the divisor: -1 % 3 is 2 here, where C gives -1.
        value = Modulo(value.Number(), Term().Number());
      } else {
        return value;
      }
    }
  }

  Datum Term() {
    if (Take("-")) return -Term().Number();
    if (Take("!")) return !Term().IsTrue();
    if (Take("(")) {
      Datum value = Choice();
      Expect(")");
      return value;
    }
    if (Take("'")) {
      std::string text(TakeWhile([](char c) { return c != '\''; }));
      Expect("'");
      return text;
    }
    // The Take() calls above have already skipped the blanks. A hyphen ends a word, so "w-2" is a
    // subtraction.
    const std::string_view word = TakeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
    if (word.empty()) Fail();
    // A number has to begin with a digit: ".5" is looked up as a name.
    if (std::isdigit(static_cast<unsigned char>(word.front()))) return ParseNumber(word);
    return Take("(") ? Call(word) : Require(scope_, word);
  }

  Datum Call(std::string_view name) {
    Args args;
    do {
      args.push_back(Choice());
    } while (Take(","));
    Expect(")");
    const auto function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions) || function->arity != args.size()) Fail();
    return function->call(args);
  }

  std::string_view source_;
  std::string_view rest_;
  const Scope& scope_;
};

}  // namespace

double Datum::Number() const {
  const double* held = std::get_if<double>(&value_);
  const double number = held ? *held : ParseNumber(std::get<std::string>(value_));
  // Arithmetic that overflows to infinity is stopped when its value is next used, by Text() as
  // well.
  if (!std::isfinite(number)) throw StyleError("a number is out of range");
  return number;
}

// Keeps three decimals at most: 1 / 3 becomes "0.333" and 2 becomes "2".
std::string Datum::Text() const {
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  // Adding 0 turns a rounded -0 into 0.
  return fmt::format("{}", std::round(Number() * 1000) / 1000 + 0.0);
}

bool Datum::IsTrue() const {
  const auto* text = std::get_if<std::string>(&value_);
  // The text "0.0" is true, and so is the number 0.0001, though it prints as "0".
  return text ? !text->empty() && *text != "0" : Number() != 0;
}

Datum Interpolate(std::string_view text, const Scope& scope) {
  std::string result;
  for (size_t open; (open = text.find('{')) != std::string_view::npos;) {
    // The first closing brace ends the expression, so a quoted text inside it cannot hold one.
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) throw StyleError(fmt::format("\"{}\" lacks a closing brace", text));
    Datum value = Evaluator(text.substr(open + 1, close - open - 1), scope).Run();
    // A text that is one expression and nothing else keeps its type and precision: "{1 / 3}" stays
    // a number, while "{1 / 3}px" becomes "0.333px".
    if (result.empty() && open == 0 && close + 1 == text.size()) return value;
    result.append(text.substr(0, open)).append(value.Text());
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

const Datum& Require(const Scope& scope, std::string_view name) {
  const auto found = scope.find(name);
  if (found == scope.end()) throw StyleError(fmt::format("\"{}\" is not set", name));
  return found->second;
}

Datum Lookup(const Scope& scope, std::string_view name, Datum fallback) {
  const auto found = scope.find(name);
  return found == scope.end() ? fallback : found->second;
}

}  // namespace tavo::standin
