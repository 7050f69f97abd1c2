/*
 * Checks who is called when an event is raised while its listeners change, die or throw. Listeners
 * append their letter to one shared string, so a single comparison covers both who was called and
 * in what order.
 */
#include "platform/base/event.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform {
namespace {

struct Listener : Object {
  Listener(std::string& heard, char letter) : heard(heard), letter(letter) {}

  void Hear() {
    heard += letter;
    // Cleared before it is called, so the action runs in one raise only, and the callable stays
    // alive in a local while it runs.
    if (const auto once = std::exchange(then, nullptr)) once();
  }
  void Shout() { heard += '!'; }

  std::string& heard;
  char letter;
  std::function<void()> then;
};

struct EventTest : testing::Test {
  std::string Raise() {
    heard.clear();
    event();
    return heard;
  }

  std::string heard;
  Listener a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'};
  Event<> event;
};

TEST_F(EventTest, ARaiseRunsTheListenersThatWereThereWhenItBegan) {
  event.Add(&a, &Listener::Hear);
  event.Add(&b, &Listener::Hear);
  a.then = [&] {
    event.Remove(&a, &Listener::Hear);
    event.Remove(&b, &Listener::Hear);
    event.Add(&c, &Listener::Hear);
  };
  EXPECT_EQ(Raise(), "ab");
  EXPECT_EQ(Raise(), "c");
}

TEST_F(EventTest, RemovesOneAdditionOfExactlyThatPair) {
  event.Add(&a, &Listener::Hear);
  event.Add(&a, &Listener::Shout);
  event.Add(&b, &Listener::Hear);
  event.Add(&a, &Listener::Hear);
  event.Remove(&a, &Listener::Hear);
  event.Remove(&c, &Listener::Hear);
  // The later of a's two Hear entries is the one removed; dropping the first would give "!ba".
  // Removing c, which was not added, changes nothing.
  EXPECT_EQ(Raise(), "a!b");
}

TEST_F(EventTest, SkipsAnOwnerThatDiedDuringTheRaiseEvenWhenItsSlotIsTakenAgain) {
  auto doomed = std::make_unique<Listener>(heard, 'x');
  event.Add(&a, &Listener::Hear);
  event.Add(doomed.get(), &Listener::Hear);
  a.then = [&] {
    doomed.reset();
    // The new listener may land at the dead one's address, yet it was not added, so an address
    // alone cannot decide who gets called.
    doomed = std::make_unique<Listener>(heard, 'y');
  };
  EXPECT_EQ(Raise(), "a");
}

TEST_F(EventTest, GoesOnAfterAListenerFailsAndDestroysTheEvent) {
  auto own = std::make_unique<Event<>>();
  own->Add(&a, &Listener::Hear);
  own->Add(&b, &Listener::Hear);
  a.then = [&] {
    // Destroys the event in the middle of its own raise; b must still be called and the error
    // logged.
    own.reset();
    throw std::runtime_error("expected");
  };
  (*own)();
  EXPECT_EQ(heard, "ab");
  EXPECT_EQ(log::errorCount(), 1);
}

}  // namespace
}  // namespace platform
