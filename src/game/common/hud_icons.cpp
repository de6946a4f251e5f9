/*
 * Puts each question to its own list in key order and stops at the first answer that counts: a
 * filled optional, a non-empty text or true. With no such answer the result is an empty value, 0
 * or false.
 */
#include "game/common/hud_icons.h"

namespace tavo::HudIcons {

HubList<int, Picture>& Pictures() {
  static HubList<int, Picture> list;
  return list;
}

std::optional<std::string> PictureOf(const std::string& link) {
  std::optional<std::string> picture;
  Pictures().ForEach([&](int, const auto& of) { return (picture = of(link)).has_value(); });
  return picture;
}

HubList<int, Caption>& Captions() {
  static HubList<int, Caption> list;
  return list;
}

std::string CaptionOf(const std::string& link) {
  std::string caption;
  // An empty text passes the question on, so an entry cannot use one to hide the caption of a
  // later entry.
  Captions().ForEach([&](int, const auto& of) { return !(caption = of(link)).empty(); });
  return caption;
}

HubList<int, Remaining>& Remainings() {
  static HubList<int, Remaining> list;
  return list;
}

double RemainingOf(const std::string& link) { return Remainings().FirstAnswer(link).value_or(0); }

HubList<int, CallOutLook>& CallOuts() {
  static HubList<int, CallOutLook> list;
  return list;
}

std::optional<CallOut> CallOutOf(const std::string& link) {
  std::optional<CallOut> look;
  CallOuts().ForEach([&](int, const auto& of) { return (look = of(link)).has_value(); });
  return look;
}

namespace {

bool AnyAnswers(const HubList<int, bool(const std::string&)>& list, const std::string& button) {
  bool yes = false;
  // The assignment is also the stop condition: entries after the first true are not called, which
  // keeps one tap from being handled twice.
  list.ForEach([&](int, const auto& answer) { return yes = answer(button); });
  return yes;
}

}  // namespace

HubList<int, Dot>& Dots() {
  static HubList<int, Dot> list;
  return list;
}

bool DotOf(const std::string& button) { return AnyAnswers(Dots(), button); }

HubList<int, Offer>& Offers() {
  static HubList<int, Offer> list;
  return list;
}

bool Offered(const std::string& button) { return AnyAnswers(Offers(), button); }

HubList<int, Count>& Counts() {
  static HubList<int, Count> list;
  return list;
}

// A count of 0 is an answer too: if places 10 and 20 give 0 and 3, the result is 0, not 3.
int CountOf(const std::string& link) { return Counts().FirstAnswer(link).value_or(0); }

HubList<int, Tap>& Taps() {
  static HubList<int, Tap> list;
  return list;
}

bool Tapped(const std::string& button) { return AnyAnswers(Taps(), button); }

}  // namespace tavo::HudIcons
