/*
 * Checks the event channels, the components that bridge them to scene objects, and the
 * EventDispatcher. A channel is a shared asset found by name: raising it calls its handlers in the
 * order they were added, and channels whose requests expect an answer pass back the handler's
 * result. Listener components subscribe while enabled and let go when disabled or destroyed. The
 * dispatcher does similar work by event id, through one instance made on first use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Core.h"
#include "engine/testing/Harness.h"
#include "framework/Events/AudioCueEventChannelSO.h"
#include "framework/Events/BoolEventChannelSO.h"
#include "framework/Events/FadeChannelSO.h"
#include "framework/Events/IntEventBroadcast.h"
#include "framework/Events/IntEventListener.h"
#include "framework/Events/LoadEventChannelSO.h"
#include "framework/Events/VoidEventChannelSO.h"
#include "framework/Events/VoidEventListener.h"
#include "framework/ObserverPattern/EventDispatcher.h"
#include "framework/ObserverPattern/EventListener.h"

using namespace engine;

namespace {
class EventChannelTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    // Built after the harness, so messages from engine start-up do not count as entries of a test.
    LogCapture log;
};
const char* kLoadWarning =
    "A Scene loading was requested, but nobody picked it up. Check why there is no SceneLoader already present, "
    "and make sure it's listening on this Load Event channel.";
// The audio warnings differ only in the kind of request, so one helper builds them; the wording
// has to match the channel's own text.
std::string AudioWarning(const std::string& kind) {
    return "An AudioCue " + kind +
           " event was requested, but nobody picked it up. Check why there is no AudioManager already loaded, and "
           "make sure it's listening on this AudioCue Event channel.";
}
}  // namespace

TEST_F(EventChannelTest, RaiseWithoutSubscriberIsSilentExceptOnLoadChannel) {
    GetAsset<VoidEventChannelSO>("v")->RaiseEvent();
    GetAsset<IntEventChannelSO>("i")->RaiseEvent(3);
    GetAsset<BoolEventChannelSO>("b")->RaiseEvent(true);
    GetAsset<FadeChannelSO>("f")->FadeIn(1.0f);
    EXPECT_TRUE(log.entries().empty());

    GetAsset<LoadEventChannelSO>("l")->RaiseEvent(nullptr, false, true);
    // The four raises before this one left the log empty, so the single entry belongs to the load
    // channel.
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_TRUE(log.Contains(kLoadWarning, LogLevel::Warning));
}

TEST_F(EventChannelTest, HandlersRunInOrderOnASnapshotAndNestedRaisesRunInside) {
    auto* a = GetAsset<VoidEventChannelSO>("a");
    auto* b = GetAsset<VoidEventChannelSO>("b");
    std::vector<std::string> calls;
    HandlerKey late;
    a->OnEventRaised.Add([&] {
        // Trace of the first raise: a1 is noted, the nested raise of b runs to its end, then a2
        // follows. The handler added meanwhile is not called, because the raise works on a copy of
        // the list.
        calls.push_back("a1");
        b->RaiseEvent();
        late = a->OnEventRaised.Add([&] { calls.push_back("late"); });  // joins the next raise only
    });
    a->OnEventRaised.Add([&] { calls.push_back("a2"); });
    b->OnEventRaised.Add([&] { calls.push_back("b"); });
    a->RaiseEvent();
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b", "a2"}));
    calls.clear();
    a->OnEventRaised.Remove(late);
    a->OnEventRaised.Clear();
    // With the list emptied, a raise reaches neither the original handlers nor the late one.
    a->RaiseEvent();
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventChannelTest, AudioChannelAnswersEachRequestFromItsOwnList) {
    auto* ch = GetAsset<AudioCueEventChannelSO>("sfx");
    int stops = 0;
    // This handler answers true and the next one false. The raise returns false while stops is 1,
    // so both ran and only the last answer counted.
    ch->OnAudioCueStopRequested.Add([&](AudioCueKey) { return ++stops > 0; });
    ch->OnAudioCueStopRequested.Add([&](AudioCueKey) { return false; });  // the last handler decides

    EXPECT_EQ(ch->RaisePlayEvent(nullptr, nullptr), AudioCueKey::Invalid);
    EXPECT_FALSE(ch->RaiseStopEvent(AudioCueKey(3, nullptr)));
    EXPECT_EQ(stops, 1);
    // With no handler the answer is false, or the invalid key for a play request.
    EXPECT_FALSE(ch->RaiseFinishEvent(AudioCueKey::Invalid));
    EXPECT_FALSE(ch->RaisePauseEvent(AudioCueKey::Invalid));
    EXPECT_FALSE(ch->RaiseResumeEvent(AudioCueKey::Invalid));

    for (const char* kind : {"play", "finish", "pause", "resume"})
        EXPECT_TRUE(log.Contains(AudioWarning(kind), LogLevel::Warning)) << kind;
    // Stop had handlers, so it gives no warning although its answer was false: the warning depends
    // on an empty list and not on the result.
    EXPECT_FALSE(log.ContainsText(AudioWarning("stop")));

    // The play list was empty until now. Adding to it changes the play answer alone, since each
    // kind of request has its own list.
    ch->OnAudioCuePlayRequested.Add([](AudioCueSO*, AudioConfigurationSO*, Vector3) { return AudioCueKey(7, nullptr); });
    EXPECT_EQ(ch->RaisePlayEvent(nullptr, nullptr).Value, 7);
}

TEST_F(EventChannelTest, FadeTurnsTransparentBlackIntoOpaqueBlackOnlyWhenFadingIn) {
    auto* ch = GetAsset<FadeChannelSO>("fade");
    bool gotIn = false;
    Color got;
    // Keeps the last call's values, so each case below is compared with what it alone sent.
    ch->OnEventRaised.Add([&](bool in, float, Color c) {
        gotIn = in;
        got = c;
    });
    // Only the pair of fading in and clear black is changed, to alpha 1. Red passes through in
    // both directions, and fading out to clear stays clear.
    struct Case {
        std::function<void()> call;
        bool fadeIn;
        Color expected;
    } cases[] = {
        {[&] { ch->FadeIn(1, Color::clear()); }, true, Color(0, 0, 0, 1)},
        {[&] { ch->FadeOut(1, Color::clear()); }, false, Color::clear()},
        {[&] { ch->Fade(true, 1, Color::clear()); }, true, Color(0, 0, 0, 1)},
        {[&] { ch->Fade(true, 1, Color::red()); }, true, Color::red()},
        {[&] { ch->Fade(false, 1, Color::red()); }, false, Color::red()},
    };
    for (auto& c : cases) {
        c.call();
        EXPECT_EQ(gotIn, c.fadeIn);
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(EventChannelTest, ListenerHearsEachRaiseOnceAcrossReEnablingAndNothingWhileDisabled) {
    auto* ch = GetAsset<VoidEventChannelSO>("ready");
    auto* go = GameObject::Create("listener");
    int heard = 0;
    auto* l = go->AddComponent<VoidEventListener>([&](VoidEventListener& v) {
        v._channel = ch;
        v.debug = true;
        v.OnEventRaised.AddListener([&] { ++heard; });
    });
    // The raise while disabled goes unheard. The one after enabling counts once, which shows that
    // the first subscription was dropped and not doubled.
    go->SetActive(false);
    ch->RaiseEvent();
    go->SetActive(true);
    ch->RaiseEvent();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(log.Contains("ready: Raised", LogLevel::Info));

    DestroyImmediate(go);
    // The channel asset outlives the object, so a handler left behind would call into a destroyed
    // component.
    EXPECT_TRUE(ch->OnEventRaised.Empty());
    (void)l;
}

TEST_F(EventChannelTest, IntListenerAndBroadcastCarryTheValue) {
    auto* ch = GetAsset<IntEventChannelSO>("mode");
    auto* go = GameObject::Create("o");
    // Starts at a value that is not sent, so a broadcast that reaches no one is noticed.
    int got = -1;
    go->AddComponent<IntEventListener>([&](IntEventListener& l) {
        l._channel = ch;
        l.OnEventRaised.AddListener([&](int v) { got = v; });
    });
    auto* b = go->AddComponent<IntEventBroadcast>([&](IntEventBroadcast& x) {
        x._event = ch;
        x._value = 4;
    });
    b->Broadcast();
    EXPECT_EQ(got, 4);
    // A listener without a channel does nothing.
    auto* lonely = GameObject::Create("lonely")->AddComponent<IntEventListener>();
    lonely->gameObject()->SetActive(false);
    // Still just the first listener: the one without a channel has added nothing.
    EXPECT_EQ(ch->OnEventRaised.Count(), 1u);
}

TEST_F(EventChannelTest, BoolUnsubscribeAllEmptiesTheList) {
    auto* ch = GetAsset<BoolEventChannelSO>("paused");
    int n = 0;
    ch->OnEventRaised.Add([&](bool) { ++n; });
    ch->OnEventRaised.Add([&](bool) { ++n; });
    // Both handlers have to go in one call, without their keys.
    ch->UnsubscribeAll();
    ch->RaiseEvent(true);
    EXPECT_EQ(n, 0);
}

TEST_F(EventChannelTest, DispatcherDropsAnEmptyEntryOnPostAndMakesItselfOnFirstUse) {
    // Asking whether an instance exists must not create one, so this comes before the first call
    // of Instance.
    EXPECT_FALSE(EventDispatcher::HasInstance());
    auto* d = EventDispatcher::Instance();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->gameObject()->name(), "Singleton - EventDispatcher");
    int got = 0;
    // The payload travels as std::any, and the cast throws unless the posted type is exactly int.
    auto key = d->RegisterListener(EventID::ChangeAvatar, [&](std::any a) { got = std::any_cast<int>(a); });
    d->PostEvent(EventID::ChangeAvatar, 5);
    EXPECT_EQ(got, 5);
    d->RemoveListener(EventID::ChangeAvatar, key);
    // Removing the last listener leaves an empty entry in place; the next post finds it empty and
    // drops it.
    EXPECT_TRUE(d->HasEntry(EventID::ChangeAvatar));
    d->PostEvent(EventID::ChangeAvatar, 6);
    EXPECT_FALSE(d->HasEntry(EventID::ChangeAvatar));
    EXPECT_EQ(got, 5);

    // A second dispatcher removes itself.
    auto* extra = GameObject::Create("extra");
    extra->AddComponent<EventDispatcher>();
    // The extra object is given a frame to go away before it is checked.
    h.RunFrames(1);
    EXPECT_FALSE(IsAlive(extra));
    EXPECT_EQ(EventDispatcher::Instance(), d);
}

TEST_F(EventChannelTest, EventListenerRegistersWhileEnabled) {
    auto* go = GameObject::Create("el");
    int n = 0;
    go->AddComponent<EventListener>([&](EventListener& el) {
        // The event id and handler are filled in while the component is being added, so they are
        // in place when it registers.
        el._eventListenerInfos.resize(1);
        el._eventListenerInfos[0]._eventID = EventID::ChangePlayerName;
        el._eventListenerInfos[0]._wiredEvent.AddListener([&] { ++n; });
    });
    EventDispatcher::Instance()->PostEvent(EventID::ChangePlayerName);
    go->SetActive(false);
    EventDispatcher::Instance()->PostEvent(EventID::ChangePlayerName);
    EXPECT_EQ(n, 1);
}
