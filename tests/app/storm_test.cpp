// Seeded storms against a logged-in client: random touches and keys across the HUD and every window, and damaged,
// shuffled and made-up server messages of every type that has a handler, with windows open. The tests run short
// forms; TAVO_STORM_ROUNDS sets the length and TAVO_STORM_SEED the seed of a longer run:
//
//   TAVO_STORM_ROUNDS=20000 ./run test -R Storm
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <random>
#include <set>

#include "app/application.h"
#include "base/text.h"
#include "base/value.h"
#include "core/render_unit.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/widgets/widget.h"
#include "game/common/game_vo_manager.h"
#include "game/common/base_view.h"
#include "game/common/view.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "protocolcommon/protocol/protocol_0_login.h"
#include "protocolcommon/protocol_pool.h"
#include "sandbox/game_server.h"
#include "tests/protocolcommon/message_catalog.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

int RoundsOr(int fallback) {
  const char* rounds = std::getenv("TAVO_STORM_ROUNDS");
  return rounds ? std::max(1, std::atoi(rounds)) : fallback;
}

uint64_t Seed() {
  const char* seed = std::getenv("TAVO_STORM_SEED");
  return seed ? std::strtoull(seed, nullptr, 10) : 20261228;
}

class Storm : public LoginTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play());
    links_ = Driver::WindowLinks();
    ASSERT_FALSE(links_.empty());
  }

  // Back in the game after a storm that ended it.
  void Rejoin() {
    if (HasRole()) return;
    ++rejoins_;
    ASSERT_TRUE(Play());
    if (every_window_opens_) OpenEveryWindow();
  }

  // Lifts the conditions of every window, here and in a client that starts again.
  void OpenEveryWindow() {
    every_window_opens_ = true;
    for (const std::string& link : links_) {
      for (ViewNode* above = &ViewDef(link); above; above = above->parent) above->v_open_cond.clear();
    }
  }

  size_t Below(size_t count) { return count == 0 ? 0 : rng_() % count; }
  bool OneIn(int n) { return Below(n) == 0; }

  void OpenAnyView() {
    const std::string& link = links_[Below(links_.size())];
    SCOPED_TRACE("opening " + link);
    ViewDef(link).Open();
  }

  std::mt19937_64 rng_{Seed()};
  int rejoins_ = 0;
  bool every_window_opens_ = false;
  std::vector<std::string> links_;
};

// Released before its build has ended, every window runs its release callback on what there is of it, and opens
// again.
TEST_F(Storm, EveryWindowReleasedBeforeItsBuildEndsOpensAgain) {
  OpenEveryWindow();
  int released = 0;
  for (const std::string& link : links_) {
    SCOPED_TRACE(link);
    ViewDef(link).Open();
    for (const std::string& open : ViewManager::Instance().GetOpenLinks()) {
      BaseView* view = ViewDef(open).view_obj;
      if (view && view->IsLoading()) view->Release(), ++released;
    }
    Frame();
    ViewManager::Instance().CloseAllView();
    Frame();
  }
  EXPECT_GT(released, static_cast<int>(links_.size()) / 2);
  const std::string& first = links_.front();
  ViewDef(first).Open();
  EXPECT_TRUE(RunUntil([&] { return ViewDef(first).IsOpen() && ViewDef(first).view_obj->IsLoaded(); }, 5)) << first;
}

// --- Touches and keys

// The buttons, tabs and cells that a finger can reach now, over the HUD and every open window.
std::vector<std::shared_ptr<Widget>> Reachable() {
  std::vector<std::shared_ptr<Widget>> widgets;
  HandleRenderUnit().GetUiNode()->walk([&](Node& node) {
    auto widget = std::dynamic_pointer_cast<Widget>(node.shared_from_this());
    if (widget && widget->isTouchEnabled() && (widget->hasClickEventListener() || widget->hasTouchEventListener()) &&
        Driver::CanTap(*widget)) {
      widgets.push_back(std::move(widget));
    }
    return node.isVisible();
  });
  return widgets;
}

std::string TypeName(const View& view) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(view).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : typeid(view).name();
  std::free(demangled);
  return name;
}

// Every window opens, whatever its condition, with the role at the level where most features are open: random
// touches then reach the controls of each, its tabs and the dialogs that they open, and edit boxes get odd text.
TEST_F(Storm, RandomInputAcrossTheHudAndEveryWindow) {
  Gm("@level 80");
  OpenEveryWindow();
  const Size screen = Director::getInstance().getWinSize();
  constexpr KeyCode kKeys[] = {KeyCode::Back,   KeyCode::Enter, KeyCode::Backspace, KeyCode::Left,  KeyCode::Right,
                               KeyCode::Up,     KeyCode::Down,  KeyCode::Tab,       KeyCode::Space, KeyCode::A,
                               KeyCode::Digit1, KeyCode::F1,    KeyCode::F5,        KeyCode::Delete};
  const std::string kTexts[] = {"",
                                "0",
                                "-1",
                                "99999999999999999999",
                                "%s%d%n{}{0}{:>999999}",
                                "<font color='#ff0000'>红</font>[link]</",
                                "\xff\xfe\xc3",
                                "表情😀\u200b",
                                std::string(300, '9'),
                                "@level 1"};
  const auto point = [&] {
    return Vec2{static_cast<float>(Below(static_cast<size_t>(screen.width))),
                static_cast<float>(Below(static_cast<size_t>(screen.height)))};
  };
  std::set<std::string> reached;
  const int rounds = RoundsOr(400);
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("input " + std::to_string(round));
    const size_t roll = Below(100);
    if (roll < 30) {
      Tap(point());
    } else if (roll < 62) {
      const auto widgets = Reachable();
      if (!widgets.empty()) Tap(*widgets[Below(widgets.size())]);
    } else if (roll < 72) {
      Drag(point(), point(), 0.05 * static_cast<double>(Below(8)));
    } else if (roll < 80) {
      Key(kKeys[Below(std::size(kKeys))]);
    } else if (roll < 85) {
      if (Input::getInstance().getTextInputNode()) Type(kTexts[Below(std::size(kTexts))]);
    } else if (roll < 97) {
      OpenAnyView();
      Frame();
    } else {
      ViewManager::Instance().CloseAllView();
      Frame();
    }
    for (const View* view : View::OpenViews()) reached.insert(TypeName(*view));
    if (HasFatalFailure()) return;
    Rejoin();
  }
  Wait(1);
  std::cout << rounds << " inputs reached " << reached.size() << " kinds of window, with " << rejoins_
            << " new logins\n";
}

// --- Attributes at their extremes

// Little-endian bytes, as the server writes them.
struct RawBody {
  Bytes bytes;
  RawBody& U8(uint8_t value) { return Put(value, 1); }
  RawBody& U16(uint16_t value) { return Put(value, 2); }
  RawBody& U32(uint32_t value) { return Put(value, 4); }
  RawBody& I64(int64_t value) { return Put(static_cast<uint64_t>(value), 8); }
  RawBody& Text(std::string_view text) {
    U32(static_cast<uint32_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  RawBody& Put(uint64_t value, int width) {
    for (int i = 0; i < width; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return *this;
  }
};

// Levels, circles, grades and counts come as 32-bit numbers, which sums and products on them can overflow. Each
// attribute of the main role gets each extreme bit pattern, one message at a time and in the main role's record,
// with the role at the level where the growth features open and at the top level; the windows are then opened,
// whatever their conditions. None of it may crash, trip a sanitizer or write an error log.
TEST_F(Storm, EveryAttributeAtItsExtremesWithTheRoleAtTheTop) {
  constexpr uint32_t kPatterns[] = {0, 0x7fffffff, 0x80000000, 0xffffffff};
  constexpr int kFirstSpecial = 1003, kFirstDown = 1008, kFirstFixed = 1052, kEndSpecial = 1085;
  constexpr auto kLevel = static_cast<uint8_t>(OBJ_ATTR::CREATURE_LEVEL);
  const auto dispatch = [&](MsgType type, const RawBody& body) {
    app().Protected("storm", [&] { ProtocolPool::Instance().Dispatch(type, body.bytes); });
  };
  // The short form opens each window under one of the eight, a long run under each.
  const bool whole = RoundsOr(0) > 0;
  constexpr size_t kPasses = 2 * std::size(kPatterns);
  size_t pass = 0;
  for (const uint32_t pattern : kPatterns) {
    for (const char* level : {"@level 80", "@level 99999"}) {
      pass = (pass + 1) % kPasses;
      SCOPED_TRACE(fmt::format("{:#x} at {}", pattern, level));
      Gm(level);
      const uint32_t top = static_cast<uint32_t>(role().Get(OBJ_ATTR::CREATURE_LEVEL));
      for (int index = 0; index < static_cast<int>(OBJ_ATTR::MAX); ++index) {
        if (index == kLevel) continue;
        dispatch(SCMainRoleAttrChange::msg_type, RawBody().U8(1).U8(static_cast<uint8_t>(index)).U32(pattern));
        if (index % 8 == 0) Frame();
      }
      RawBody special;
      special.U8(kFirstDown - kFirstSpecial + 1).U32(0);
      for (int index = kFirstSpecial; index < kFirstDown; ++index) special.U32(pattern);
      special.U8(kFirstFixed - kFirstDown + 1).U32(0);
      for (int index = kFirstDown; index < kEndSpecial; ++index) special.U32(pattern);
      dispatch(SCMainRoleSpecialAttrChange::msg_type, special);
      Frame();

      RawBody record;
      record.I64(GameVoManager::Instance().GetMainRoleVo().obj_id).U16(static_cast<uint16_t>(OBJ_ATTR::MAX));
      for (int index = 0; index < static_cast<int>(OBJ_ATTR::MAX); ++index) {
        record.U32(index == kLevel ? top : pattern);
      }
      record.Text(role().name).Text("").U32(pattern).U32(pattern).U8(0);
      dispatch(SCCreateMainRole::msg_type, record);
      OpenEveryWindow();
      for (size_t i = 0; i < links_.size(); ++i) {
        if (!whole && i % kPasses != pass) continue;
        const std::string& link = links_[i];
        ViewDef(link).Open();
        Frame();
        Frame();
        ViewManager::Instance().CloseAllView();
        if (HasFatalFailure()) return;
      }
      Wait(0.5);
    }
    // A fresh login brings the sandbox's own values back.
    ASSERT_TRUE(Play());
  }
  std::cout << "the extremes brought " << rejoins_ << " new logins\n";
  Gm("@level 90");
  EXPECT_EQ(DescribeRole()["level"].AsInt(), 90);
}

// --- Server messages

// The frames that the sandbox sent while the role played a little, by type.
class MessageStorm : public Storm {
 protected:
  void SetUp() override {
    server().OnSent([this](ByteSpan frame) {
      if (frame.size() < 6) return;
      const MsgType type = static_cast<MsgType>(frame[4] | frame[5] << 8);
      auto& kept = samples_[type];
      if (kept.size() < 4) kept.emplace_back(frame.begin() + 6, frame.end());
    });
    Storm::SetUp();
    if (HasFatalFailure()) return;
    for (const char* line :
         {"@level 80", "@addexp 500000", "@addmoney 2 100000", "@additem 6600 3", "@sysmsg 1 服务器维护通知",
          "@otherrole 路人甲", "@openday 8", "@starexp 5000", "@teleport 2", "@die"}) {
      Gm(line);
      if (!HasRole()) std::cout << "left the game after " << line << "\n";
      Rejoin();
    }
    OpenEveryWindow();
    for (const std::string& link : links_) {
      ViewDef(link).Open();
      Wait(0.2);
      ViewManager::Instance().CloseAllView();
      if (!HasRole()) std::cout << "left the game after opening " << link << "\n";
      Rejoin();
    }
    Wait(1);
    const size_t sent = samples_.size();
    MakeUpTheUnsent();
    std::cout << sent << " kinds of message were sent and " << samples_.size() - sent << " made up that read, for "
              << links_.size() << " views and " << ProtocolPool::Instance().RegisteredTypes().size()
              << " handled types\n";
  }

  // A body that reads, for each type that the play did not bring: zeros read as empty lists, texts and times.
  void MakeUpTheUnsent() {
    for (const MsgType type : StormTypes()) {
      if (samples_.contains(type)) continue;
      for (int attempt = 0; attempt < 4; ++attempt) {
        const Bytes body = attempt == 0 ? Bytes(256) : MadeUp();
        const LogCapture log;
        app().Protected("storm", [&] { ProtocolPool::Instance().Dispatch(type, body); });
        Frame();
        const bool read = !log.Contains("is dropped");
        Rejoin();
        if (HasFatalFailure()) return;
        if (read) {
          samples_[type].push_back(body);
          break;
        }
      }
    }
  }

  // A copy of a body with some of its bytes changed, cut short or run on.
  Bytes Damage(Bytes body) {
    switch (Below(5)) {
      case 0:  // as it was, only out of its order
        break;
      case 1:
        for (int flips = 1 + static_cast<int>(Below(3)); flips > 0 && !body.empty(); --flips) {
          body[Below(body.size())] = AnyByte();
        }
        break;
      case 2: body.resize(Below(body.size() + 1)); break;
      case 3:
        for (int more = 1 + static_cast<int>(Below(16)); more > 0; --more) body.push_back(AnyByte());
        break;
      default:  // a number at its extreme
        if (body.size() >= 4) {
          constexpr uint32_t kExtremes[] = {0, 0xffffffff, 0x7fffffff, 0x80000000, 1000000000};
          const uint32_t value = kExtremes[Below(std::size(kExtremes))];
          const size_t at = Below(body.size() - 3);
          for (int i = 0; i < 4; ++i) body[at + i] = static_cast<uint8_t>(value >> (8 * i));
        }
    }
    return body;
  }

  // Mostly small numbers, since counts and ids usually are.
  uint8_t AnyByte() {
    constexpr uint8_t kLikely[] = {0, 0, 1, 1, 2, 3, 0xff, 0x7f, 0x80};
    return OneIn(3) ? static_cast<uint8_t>(Below(256)) : kLikely[Below(std::size(kLikely))];
  }

  Bytes MadeUp() {
    Bytes body(Below(40));
    for (uint8_t& byte : body) byte = AnyByte();
    return body;
  }

  // Without the server's order to leave, which ends the game as it should. The login's answers come outside their
  // step of the road here, and are dropped.
  static std::vector<MsgType> StormTypes() {
    std::vector<MsgType> types = ProtocolPool::Instance().RegisteredTypes();
    std::erase(types, SCDisconnectServerNotice::msg_type);
    return types;
  }

  std::map<MsgType, std::vector<Bytes>> samples_;
};

TEST_F(MessageStorm, DamagedShuffledAndMadeUpMessagesOfEveryType) {
  ASSERT_GT(samples_.size(), 25u) << "the role's play should bring many kinds of message";
  // A bad message gets a log line, never an ErrorLog, which fails the test as a crash or a sanitizer report does.
  const int rounds = RoundsOr(1500);
  for (int round = 0; round < rounds; ++round) {
    const std::vector<MsgType> types = StormTypes();
    ASSERT_FALSE(types.empty());
    MsgType type = types[Below(types.size())];
    Bytes body;
    if (const auto kept = samples_.find(type); kept != samples_.end() && !OneIn(4)) {
      body = Damage(kept->second[Below(kept->second.size())]);
    } else {
      body = MadeUp();
    }
    SCOPED_TRACE("message " + std::to_string(round) + " of type " + std::to_string(type));
    app().Protected("storm", [&] { ProtocolPool::Instance().Dispatch(type, body); });
    if (round % 4 == 0) Frame();
    if (round % 97 == 0) OpenAnyView();
    if (round % 389 == 0) ViewManager::Instance().CloseAllView();
    if (HasFatalFailure()) return;
    if (!HasRole()) std::cout << "out of the game after type " << type << "\n";
    Rejoin();
  }
  Wait(2);
  std::cout << rounds << " messages brought " << rejoins_ << " new logins\n";

  // The client still plays: a real change from the server arrives and shows.
  Rejoin();
  Gm("@level 90");
  EXPECT_EQ(DescribeRole()["level"].AsInt(), 90);
}

// --- Every message at its extremes

// One pass writes every number of a message as one bit pattern. As integers these are 0, -1, the minimum and the
// maximum of a signed width (an unsigned one's maximum is -1), and large numbers of either sign; as fractions 0, NaN,
// -0, the largest and the lowest, and the infinities.
struct ExtremePass {
  const char* name;
  uint64_t four_or_eight[2];  // as four bytes, as eight
  uint16_t narrow;            // as two bytes, and its high byte as one
};

constexpr ExtremePass kExtremePasses[] = {
    {"0", {0, 0}, 0},
    {"-1 and NaN", {0xffffffff, ~uint64_t{0}}, 0xffff},
    {"the minimum and -0", {0x80000000, uint64_t{1} << 63}, 0x8000},
    {"the maximum and NaN", {0x7fffffff, ~uint64_t{0} >> 1}, 0x7fff},
    {"the largest fraction", {0x7f7fffff, 0x7fefffffffffffff}, 0x7f7f},
    {"infinity", {0x7f800000, 0x7ff0000000000000}, 0xffff},
    {"minus infinity", {0xff800000, 0xfff0000000000000}, 0x8080},
    {"the lowest fraction", {0xff7fffff, 0xffefffffffffffff}, 0xfffe},
};

void WriteNumber(Bytes& body, size_t offset, size_t size, uint64_t value) {
  for (size_t i = 0; i < size; ++i) body[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

uint64_t PatternOf(const ExtremePass& pass, size_t size) {
  if (size == 4) return pass.four_or_eight[0];
  if (size == 8) return pass.four_or_eight[1];
  return size == 1 ? pass.narrow >> 8 : pass.narrow;
}

// A body of the message with every number at the pass's pattern, in order. A number that the message cannot take
// so, or that would make a list of many elements, is a count or a switch: it becomes 1, so that one element or a
// branch comes to be filled in turn. A field decides only what follows it, so those before it stay put.
std::optional<Bytes> ExtremeBody(const CatalogEntry& entry, const ExtremePass& pass) {
  constexpr size_t kRoom = 4096, kGrowth = 24, kMostNumbers = 1500;
  Bytes body(kRoom);
  const auto list = [&]() -> std::optional<std::vector<std::pair<size_t, size_t>>> {
    const auto numbers = entry.numbers(body);
    if (!numbers) return std::nullopt;
    std::vector<std::pair<size_t, size_t>> places;
    for (const WireNumber& number : *numbers)
      places.emplace_back(static_cast<size_t>(number.at - body.data()), number.size);
    return places;
  };
  auto numbers = list();
  for (size_t i = 0; numbers && i < numbers->size() && i < kMostNumbers; ++i) {
    const auto [offset, size] = (*numbers)[i];
    const size_t before = numbers->size();
    WriteNumber(body, offset, size, PatternOf(pass, size));
    auto after = list();
    if (!after || after->size() > before + kGrowth) {
      WriteNumber(body, offset, size, 1);
      after = list();
    }
    if (!after) {
      WriteNumber(body, offset, size, 0);
      after = list();
    }
    numbers = std::move(after);
  }
  if (!numbers) return std::nullopt;
  return body;
}

class ExtremeStorm : public Storm {
 protected:
  // Every notification of the catalogue but the order to leave, which ends the game as it should.
  static std::vector<const CatalogEntry*> Notifications() {
    std::vector<const CatalogEntry*> entries;
    for (const CatalogEntry& entry : MessageCatalog()) {
      if (!entry.is_request && entry.type != SCDisconnectServerNotice::msg_type) entries.push_back(&entry);
    }
    return entries;
  }

  void SendAll(const std::vector<std::pair<MsgType, Bytes>>& bodies, std::string_view when) {
    for (size_t i = 0; i < bodies.size(); ++i) {
      const auto& [type, body] = bodies[i];
      SCOPED_TRACE(fmt::format("type {} ({}, {}) {}", type, GetSysId(type), GetCmdId(type), when));
      app().Protected("storm", [&] { ProtocolPool::Instance().Dispatch(type, body); });
      if (i % 8 == 0) Frame();
      if (HasFatalFailure()) return;
      if (!HasRole()) std::cout << "out of the game after type " << type << " " << when << "\n";
      Rejoin();
    }
    Frame();
  }
};

// Each server message, with every number at 0, at -1, at the minimum and at the maximum of its width, and every
// fraction at 0, NaN, the ends and the infinities, reaches its handler with the role in the game at the level where
// most features are open; then each window is opened, whatever its condition, and takes the messages of one pass (a
// long run: of every pass). A sum, difference or product of such numbers must neither overflow nor be cast out of
// range, and none may write an error log.
TEST_F(ExtremeStorm, EveryMessageWithEveryNumberAtItsExtremes) {
  Gm("@level 80");
  const std::vector<const CatalogEntry*> entries = Notifications();
  std::vector<std::vector<std::pair<MsgType, Bytes>>> passes;
  size_t unread = 0;
  for (const ExtremePass& pass : kExtremePasses) {
    auto& bodies = passes.emplace_back();
    for (const CatalogEntry* entry : entries) {
      if (auto body = ExtremeBody(*entry, pass)) {
        bodies.emplace_back(entry->type, std::move(*body));
      } else {
        ++unread;
      }
    }
  }
  EXPECT_EQ(unread, 0u) << "every message reads from zeros";
  for (size_t p = 0; p < passes.size(); ++p) {
    SendAll(passes[p], fmt::format("at {}", kExtremePasses[p].name));
    if (HasFatalFailure()) return;
    Wait(0.5);
  }
  ASSERT_TRUE(Play());
  Gm("@level 80");
  OpenEveryWindow();
  const bool whole = RoundsOr(0) > 0;
  for (size_t i = 0; i < links_.size(); ++i) {
    for (size_t p = 0; p < passes.size(); ++p) {
      if (!whole && p != i % passes.size()) continue;
      ViewDef(links_[i]).Open();
      Frame();
      SendAll(passes[p], fmt::format("at {} in {}", kExtremePasses[p].name, links_[i]));
      ViewManager::Instance().CloseAllView();
      if (HasFatalFailure()) return;
    }
  }
  std::cout << entries.size() << " kinds of message in " << passes.size() << " passes, " << links_.size()
            << " windows, " << rejoins_ << " new logins\n";
  Rejoin();
  Gm("@level 90");
  EXPECT_EQ(DescribeRole()["level"].AsInt(), 90);
}

}  // namespace
}  // namespace tavo
