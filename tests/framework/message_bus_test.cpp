/*
 * Checks the queue behind MessageManger: a message is sent from any thread, waits, and reaches its
 * handlers when a frame is stepped. The listeners write to a shared list of notes, whose order
 * shows who ran and when. Handlers are registered under an owner and an id, and removal goes by
 * the owner.
 */
#include "framework/messages/message_bus.h"

#include <thread>

#include <gmock/gmock.h>

#include "support/framework_test.h"

using testing::ElementsAre;

namespace {

enum class Event { Won, Lost };

using Notes = std::vector<std::string>;

struct Listener : Tracked {
  Listener(std::string name, Notes& notes) : name(std::move(name)), notes(notes) {}

  void Listen() { MessageManger::AddEvent(this, Event::Won, &Listener::OnWon); }
  // Here this is a Listener pointer even when the object is a FullListener, so only what was
  // registered as Listener is removed.
  void Leave() { MessageManger::RemoveEvent(this); }
  void OnWon() { notes.push_back(name); }

  std::string name;
  Notes& notes;
};

struct FullListener : Listener {
  using Listener::Listener;

  void ListenToAll() { MessageManger::AddEvent(this, {Event::Won, Event::Lost}, &FullListener::OnResult); }
  void OnResult(Event id, const std::string& who) { notes.push_back(who + (id == Event::Won ? " won" : " lost")); }
};

class MessageBusTest : public FrameworkTest {
 protected:
  // Declared before the listeners, which hold a reference to it.
  Notes notes;
  Listener a{"a", notes};
  Listener b{"b", notes};
};

TEST_F(MessageBusTest, DeliversTenAFrameInOrderEvenIfSentBeforeItExisted) {
  // One more than the ten that a frame delivers, so the last waits for the second frame. No
  // handler exists yet, and the messages are kept all the same.
  for (int i = 0; i < 11; ++i) MessageManger::SendMessage(4, i);
  std::vector<int> received;
  MessageManger::AddEvent(&a, 4, [&](int payload) { received.push_back(payload); });
  StepFrames();
  EXPECT_THAT(received, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
  StepFrames();
  EXPECT_EQ(received.back(), 10);
}

TEST_F(MessageBusTest, TheNewestHandlerRunsFirstAndAFailingOneStopsNobody) {
  a.Listen();
  MessageManger::AddEvent(&a, Event::Won, [](float) {});
  b.Listen();
  // The int 0 is a different id from Event::Won, although both have the value 0; otherwise the
  // notes would hold each name twice.
  MessageManger::SendMessage(0);
  // Joined before the frame is stepped, so the message is certain to be in the queue.
  std::thread([] { MessageManger::SendMessage(Event::Won, 7); }).join();
  StepFrames();
  EXPECT_THAT(notes, ElementsAre("b", "a"));
  ExpectFailureLogged("Event_0 key:0 message:7 \n\r err --> The handler takes float but was sent int");
}

TEST_F(MessageBusTest, RemovalUndoesOneRegistrationOfTheDeclaringClass) {
  FullListener full("base", notes);
  full.Listen();
  full.Listen();
  full.ListenToAll();
  full.Leave();
  MessageManger::SendMessage(Event::Won, "Ann");
  MessageManger::SendMessage(Event::Lost, "Bo");
  StepFrames();
  // Leave() took away one of the two plain registrations, hence a single "base". The handler for
  // both events belongs to FullListener and stays.
  EXPECT_THAT(notes, ElementsAre("Ann won", "base", "Bo lost"));
}

TEST_F(MessageBusTest, HandlersThatGoDuringADeliveryAreSkippedAndNewOnesWait) {
  auto doomed = std::make_unique<Listener>("doomed", notes);
  doomed->Listen();
  a.Listen();
  // Registered last, so it runs first, while the other two handlers are still due in the same
  // delivery.
  MessageManger::AddEvent(&notes, Event::Won, [&] {
    a.Leave();
    doomed.reset();
    b.Listen();
  });
  MessageManger::SendMessage(Event::Won);
  StepFrames();
  EXPECT_TRUE(notes.empty());
  // What remains is this handler and b, which joined too late for the current message.
  EXPECT_EQ(MessageManger::I().GetMessageHanders(Event::Won)->size(), 2u);
}

}  // namespace
