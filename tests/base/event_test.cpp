/*
 * Follows events from registration to delivery: straight from an EventProtocol, a frame later
 * through the bus of the core services, and through a Listener that ends its own registrations. A
 * registration lasts as long as its handle, so the tests keep handles in variables or a HandleSet
 * and cancel them to silence a handler. The last test covers the singleton rule the services rest
 * on.
 */
#include <gmock/gmock.h>

#include "base/listener.h"
#include "tests/support/core_services.h"
#include "tests/support/log_check.h"

namespace tavo {
namespace {

using testing::ElementsAre;

constexpr Event<int, const std::string&> kNamed{"named"};
constexpr Event<> kPlain{"plain"};
constexpr KeyedEvent<int, int> kKeyed{"keyed"};

TEST(EventTest, HandlersTakeAnyLeadingArgumentsAndKeysAreApart) {
  EventProtocol source;
  std::vector<std::string> heard;
  HandleSet handles;
  handles.Add(source.AddEventListener(kNamed, [&](int, const std::string& text) { heard.push_back(text); }));
  handles.Add(source.AddEventListener(kNamed, [&](int number) { heard.push_back(std::to_string(number)); }));
  handles.Add(source.AddEventListener(kNamed, [&] { heard.push_back("none"); }));
  handles.Add(source.AddEventListener(kKeyed(2), [&](int number) { heard.push_back(std::to_string(number)); }));

  source.DispatchEvent(kNamed, 7, "seven");
  source.DispatchEvent(kKeyed(1), 10);
  // Only key 2 has a handler, so the 10 sent under key 1 is not heard.
  source.DispatchEvent(kKeyed(2), 20);
  handles.Clear();
  source.DispatchEvent(kNamed, 8, "eight");
  EXPECT_THAT(heard, ElementsAre("seven", "7", "none", "20"));
}

TEST(EventTest, AListenerMayChangeTheListOrDestroyTheSource) {
  auto source = std::make_unique<EventProtocol>();
  std::string heard;
  Handle first, second, added, last;
  // The captured text has 40 characters to make it likely to live on the heap, where reading it
  // after a premature destruction of the handler would show.
  first = source->AddEventListener(kPlain, [&, name = std::string(40, 'a')] {
    first.Cancel();
    second.Cancel();
    // A handler added during a dispatch waits for the next one, so the first dispatch gives just
    // "a". In the second this one destroys the source and still appends "+", and the handler
    // behind it must not run.
    added = source->AddEventListener(kPlain, [&] {
      source.reset();
      heard += "+";
    });
    last = source->AddEventListener(kPlain, [&] { heard += "never"; });
    heard += name[0];  // its captures outlive its cancelling
  });
  second = source->AddEventListener(kPlain, [&] { heard += "never"; });

  source->DispatchEvent(kPlain);
  EXPECT_EQ(heard, "a");
  source->DispatchEvent(kPlain);
  EXPECT_EQ(heard, "a+");
  EXPECT_FALSE(last);
}

TEST(EventTest, FireNextFrameDeliversEachCallWithCopiedArguments) {
  CoreServices core;
  std::vector<std::string> heard;
  const Handle bound = core.events.Bind(kNamed, [&](int, const std::string& text) { heard.push_back(text); });
  // Timers run before the bus, and what they queue must still wait a frame.
  const Handle timer = core.timers.AddDelayTimer(
      [&] {
        // The event takes its text by reference, so each queued call needs a copy that outlives
        // this callback.
        for (const char* text : {"a", "b"}) core.events.FireNextFrame(kNamed, 0, text);
      },
      0);
  core.Frame();
  EXPECT_TRUE(heard.empty());
  core.Frame();
  EXPECT_THAT(heard, ElementsAre("a", "b"));
}

TEST(EventTest, WhatAListenerStartedEndsWithIt) {
  struct Module : Listener {};
  CoreServices core;
  int calls = 0;
  {
    Module module;
    module.Bind(kPlain, [&] { ++calls; });
    module.Bind(kPlain, [&] { calls += 100; }).Cancel();
    // One call comes from the fired event and one from this timer in the single frame, which makes
    // 2. After the block both are gone, and the later fire and frame add nothing.
    module.AddRunQuest([&] { ++calls; }, 0);
    Module::Fire(kPlain);
    core.Frame();
  }
  Module::Fire(kPlain);
  core.Frame();
  EXPECT_EQ(calls, 2);
}

TEST(SingletonTest, KeepsTheFirstAndThrowsWhenThereIsNone) {
  {
    Runner first;
    const ExpectedError error("[Runner]:Attempt to create singleton twice!");
    { Runner second; }
    // The end of the second Runner must not unregister the first.
    EXPECT_EQ(&Runner::Instance(), &first);
  }
  EXPECT_THROW(Runner::Instance(), std::logic_error);
}

}  // namespace
}  // namespace tavo
