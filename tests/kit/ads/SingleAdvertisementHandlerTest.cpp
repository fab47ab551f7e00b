/*
 * Tests SingleAdvertisementHandler, which takes one network from a factory, forwards its events
 * and turns show requests into callbacks. Most tests hold a ScriptedAdNetwork, make a request on
 * the handler, raise network events and compare the fixture's journal and the network's call list
 * with what is expected. Two kinds of listener sit on the network: one-shot forwardings made at
 * construction, and listeners added for each show request. The later tests cover lifetimes, where
 * a callback destroys the handler while the network is still raising.
 */
#include "kit/ads/SingleAdvertisementHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/ads/NullAdNetwork.h"
#include "kit/common/ArgumentNullError.h"
#include "kit/common/NullReferenceError.h"
#include "platform/core/Log.h"
#include "tests/kit/ads/FixedNetworkFactory.h"
#include "tests/kit/ads/ScriptedAdNetwork.h"

namespace {

using namespace ads_test;
using Oskavel::Ads::Api::IAdNetwork;
using Oskavel::Ads::Api::NullAdNetwork;
using Oskavel::Ads::Impl::SingleAdvertisementHandler;
using Oskavel::Common::MessageCallback;
using Oskavel::Common::NotificationCallback;
using Handler = SingleAdvertisementHandler;
using Strings = std::vector<std::string>;

// Callbacks and event listeners write to one journal, so their order relative to each other can be
// checked. GoogleTest builds a new fixture for each test, which therefore starts with an empty
// journal.
class SingleAdvertisementHandlerTest : public ::testing::Test {
 protected:
  // The factory is not kept by the handler, so a caller that holds no reference to the network
  // leaves the handler as its sole owner.
  static std::unique_ptr<Handler> Make(std::shared_ptr<IAdNetwork> network) {
    return std::make_unique<Handler>(std::make_shared<FixedNetworkFactory>(std::move(network)));
  }
  // The callback captures the fixture, so it must not run after the test has ended.
  NotificationCallback Note(const std::string& text) {
    return NotificationCallback::Function([this, text] { journal.push_back(text); });
  }
  MessageCallback Hear(const std::string& name) {
    return MessageCallback::Function([this, name](const std::string& m) { journal.push_back(name + ":" + m); });
  }
  // Reads and empties in one step, so each expectation covers only what happened since the
  // previous one.
  Strings Take() { return std::exchange(journal, {}); }

  Strings journal;
};

TEST_F(SingleAdvertisementHandlerTest, ConstructionSubscribesThenPreloadsAndKeepsNoFactory) {
  auto network = std::make_shared<ScriptedAdNetwork>();
  // Has to be set before the handler exists, because the constructor already issues the preloads
  // that should fail.
  network->failAtOnce = true;
  auto factory = std::make_shared<FixedNetworkFactory>(network);
  std::weak_ptr<FixedNetworkFactory> factoryWatch = factory;
  Handler handler(factory);
  EXPECT_EQ(factory->descriptions, Strings{"default"});
  // A count of 0 means an empty parameter list was passed; a missing list would be noted as -1.
  EXPECT_EQ(factory->parameterCounts, std::vector<int>{0});
  // Drops the test's own reference, so the weak pointer expires only if the handler kept none.
  factory.reset();
  EXPECT_TRUE(factoryWatch.expired());

  EXPECT_EQ(network->calls, (Strings{"PreloadInterstitialAd()", "PreloadRewardedVideoAd()"}));
  // The preloads failed at once and used up the two fetch-failure forwardings, which
  // therefore were in place before them; the other forwardings are still waiting.
  EXPECT_FALSE(network->onInterstitialAdFetchFailed.HasSubscribers());
  EXPECT_FALSE(network->onRewardedVideoAdFetchFailed.HasSubscribers());
  EXPECT_TRUE(network->onInterstitialAdShowFailed.HasSubscribers());
  EXPECT_TRUE(network->onRewardedVideoAdShowFailed.HasSubscribers());
  EXPECT_TRUE(network->onBannerAdLoaded.HasSubscribers());
}

TEST_F(SingleAdvertisementHandlerTest, WritesTheNetworksFullClassName) {
  // The line is written during construction, so the mark has to be taken first.
  auto mark = platform::Log::Mark();
  auto handler = Make(std::make_shared<NullAdNetwork>());
  EXPECT_EQ(platform::Log::LinesSince(mark),
            Strings{"SingleAdvertisementHandler - network Oskavel.Ads.Api.NullAdNetwork"});
  EXPECT_EQ(handler->Identifier(), "Single");
}

TEST_F(SingleAdvertisementHandlerTest, ReRaisesOnlyTheFirstOccurrenceOfEachNetworkEvent) {
  struct Row {
    const char* name;
    // Member pointers pair the network's event field with the handler method of the same event, so
    // one loop can cover all of them.
    MessageEvent ScriptedAdNetwork::*raise;
    MessageEventSource& (Handler::*listen)();
  };
  const Row rows[] = {
      {"OnBannerAdLoaded", &ScriptedAdNetwork::onBannerAdLoaded, &Handler::OnBannerAdLoaded},
      {"OnBannerAdError", &ScriptedAdNetwork::onBannerAdError, &Handler::OnBannerAdError},
      {"OnInterstitialAdAvailable", &ScriptedAdNetwork::onInterstitialAdAvailable, &Handler::OnInterstitialAdAvailable},
      {"OnInterstitialAdShow", &ScriptedAdNetwork::onInterstitialAdShow, &Handler::OnInterstitialAdShow},
      {"OnInterstitialAdHide", &ScriptedAdNetwork::onInterstitialAdHide, &Handler::OnInterstitialAdHide},
      {"OnInterstitialAdShowFailed", &ScriptedAdNetwork::onInterstitialAdShowFailed,
       &Handler::OnInterstitialAdShowFailed},
      {"OnInterstitialAdFetchFailed", &ScriptedAdNetwork::onInterstitialAdFetchFailed,
       &Handler::OnInterstitialAdFetchFailed},
      {"OnRewardedVideoAdAvailable", &ScriptedAdNetwork::onRewardedVideoAdAvailable,
       &Handler::OnRewardedVideoAdAvailable},
      {"OnRewardedVideoAdShow", &ScriptedAdNetwork::onRewardedVideoAdShow, &Handler::OnRewardedVideoAdShow},
      {"OnRewardedVideoAdHide", &ScriptedAdNetwork::onRewardedVideoAdHide, &Handler::OnRewardedVideoAdHide},
      {"OnRewardedVideoAdShowFailed", &ScriptedAdNetwork::onRewardedVideoAdShowFailed,
       &Handler::OnRewardedVideoAdShowFailed},
      {"OnRewardedVideoAdFetchFailed", &ScriptedAdNetwork::onRewardedVideoAdFetchFailed,
       &Handler::OnRewardedVideoAdFetchFailed},
      {"OnRewardedVideoAdResultComplete", &ScriptedAdNetwork::onRewardedVideoAdResultComplete,
       &Handler::OnRewardedVideoAdResultComplete},
  };
  // No failure flag is set, so the constructor's preloads raise nothing and all forwardings are
  // still unused when the loop starts.
  auto network = std::make_shared<ScriptedAdNetwork>();
  auto handler = Make(network);
  for (const auto& row : rows) ((*handler).*row.listen)().Subscribe(Hear(row.name));

  Strings expected;
  // Each event is raised twice in a row. For OnBannerAdLoaded the journal gets
  // "OnBannerAdLoaded:first", and "second" finds no forwarding left.
  for (const auto& row : rows) {
    ((*network).*row.raise).Raise("first");
    ((*network).*row.raise).Raise("second");
    expected.push_back(std::string(row.name) + ":first");
  }
  EXPECT_EQ(Take(), expected);
}

// The two ad kinds behave alike; each row drives one of them.
struct Kind {
  const char* name;
  // The kinds take different numbers of callbacks, two for interstitials and three for rewarded
  // videos, so these wrappers pass just the failure callback and null for the rest.
  std::function<void(Handler&, const NotificationCallback& onFailed)> showUntagged;
  std::function<void(Handler&, const std::string& tag, const NotificationCallback& onFailed)> showTagged;
  std::function<void(Handler&)> preload;
  // The lambdas behind this spell out their reference return type; without it they would try to
  // return the event by value.
  std::function<MessageEventSource&(Handler&)> showFailedEvent;
  std::function<MessageEventSource&(Handler&)> fetchFailedEvent;
  // Names of the network's methods, not the handler's: the handler's ShowRewardedVideoAd becomes
  // ShowRewardedVideoAds there. The parentheses are left off so a test can append () or a quoted
  // tag.
  std::string showCall, preloadCall;
};

std::vector<Kind> Kinds() {
  return {
      {"interstitial", [](Handler& h, const NotificationCallback& f) { h.ShowInterstitialAd(nullptr, f); },
       [](Handler& h, const std::string& tag, const NotificationCallback& f) { h.ShowInterstitialAd(tag, nullptr, f); },
       [](Handler& h) { h.PreloadInterstitialAd(); },
       [](Handler& h) -> MessageEventSource& { return h.OnInterstitialAdShowFailed(); },
       [](Handler& h) -> MessageEventSource& { return h.OnInterstitialAdFetchFailed(); }, "ShowInterstitialAd",
       "PreloadInterstitialAd"},
      {"rewarded video", [](Handler& h, const NotificationCallback& f) { h.ShowRewardedVideoAd(nullptr, nullptr, f); },
       [](Handler& h, const std::string& tag, const NotificationCallback& f) {
         h.ShowRewardedVideoAd(tag, nullptr, nullptr, f);
       },
       [](Handler& h) { h.PreloadRewardedVideoAd(); },
       [](Handler& h) -> MessageEventSource& { return h.OnRewardedVideoAdShowFailed(); },
       [](Handler& h) -> MessageEventSource& { return h.OnRewardedVideoAdFetchFailed(); }, "ShowRewardedVideoAds",
       "PreloadRewardedVideoAd"},
  };
}

TEST_F(SingleAdvertisementHandlerTest, OverTheNullNetworkOnlyTheFirstShowFailureIsReRaised) {
  for (const Kind& kind : Kinds()) {
    // A new handler for each kind, since a forwarding that has been used does not come back.
    auto handler = Make(std::make_shared<NullAdNetwork>());
    kind.showFailedEvent(*handler).Subscribe(Hear("event"));
    kind.showUntagged(*handler, Note("failed"));
    // The event comes before the callback because the forwarding was subscribed at construction,
    // ahead of the request's own listener.
    EXPECT_EQ(Take(), (Strings{"event:NullAdNetwork", "failed"})) << kind.name;
    kind.showUntagged(*handler, Note("failed again"));
    // The request is still answered, but the forwarding was spent on the first failure.
    EXPECT_EQ(Take(), Strings{"failed again"}) << kind.name;
  }
}

TEST_F(SingleAdvertisementHandlerTest, OverTheNullNetworkTheFetchFailureEventsReachNoOne) {
  for (const Kind& kind : Kinds()) {
    // The null network fails the constructor's preloads at once, which spends the fetch-failure
    // forwardings before anyone can subscribe to the handler.
    auto handler = Make(std::make_shared<NullAdNetwork>());
    kind.fetchFailedEvent(*handler).Subscribe(Hear("event"));
    kind.preload(*handler);
    // A tagged show resets the retry counter, but it does not bring the forwarding back.
    kind.showTagged(*handler, "menu", nullptr);
    kind.preload(*handler);
    EXPECT_EQ(Take(), Strings{}) << kind.name;
  }
}

TEST_F(SingleAdvertisementHandlerTest, FailedLoadsAreRetriedFiveTimesBetweenTaggedShowRequests) {
  for (const Kind& kind : Kinds()) {
    // Loads fail at once; shows wait for an answer, so the requests stay open.
    auto network = std::make_shared<ScriptedAdNetwork>();
    // The constructor's preloads fail as well, but no request is open yet, so they cause no retry
    // and leave the counter unused.
    network->failPreloadsAtOnce = true;
    auto handler = Make(network);
    // Copies the calls from a remembered position on, which leaves out the constructor's preloads
    // and earlier steps.
    auto callsSince = [&](std::size_t from) {
      return Strings(network->calls.begin() + static_cast<long>(from), network->calls.end());
    };
    const std::string untaggedPreload = kind.preloadCall + "()";
    const std::string menuPreload = kind.preloadCall + R"(("menu"))";

    // The next preload runs the open request's fetch-failure listener six times:
    // the failure and five retries, re-entered from the retries.
    kind.showUntagged(*handler, Note("first"));
    EXPECT_EQ(Take(), Strings{}) << kind.name;
    auto mark = network->calls.size();
    kind.preload(*handler);
    // One explicit preload plus five retries makes six failures, and each runs the caller's
    // callback. The sixth finds the counter used up and asks for no further load.
    EXPECT_EQ(Take(), Strings(6, "first")) << kind.name;
    EXPECT_EQ(callsSince(mark), Strings(6, untaggedPreload)) << kind.name;

    // The counter stays used up; an empty tag is no tag and does not reset it.
    kind.showTagged(*handler, "", Note("second"));
    EXPECT_EQ(network->calls.back(), kind.showCall + "()") << kind.name;
    kind.preload(*handler);
    // With no retries left, the one failed preload gives one answer. The first request is silent,
    // so its listener is gone by now.
    EXPECT_EQ(Take(), Strings{"second"}) << kind.name;

    // A tagged request resets it, and its retries name its placement.
    kind.showTagged(*handler, "menu", Note("third"));
    EXPECT_EQ(network->calls.back(), kind.showCall + R"(("menu"))") << kind.name;
    mark = network->calls.size();
    kind.preload(*handler);
    EXPECT_EQ(Take(), Strings(6, "third")) << kind.name;
    // The test's own preload is untagged; the five that follow come from the open request and
    // carry its "menu" tag.
    Strings expectedCalls{untaggedPreload};
    expectedCalls.insert(expectedCalls.end(), 5, menuPreload);
    EXPECT_EQ(callsSince(mark), expectedCalls) << kind.name;
  }
}

TEST_F(SingleAdvertisementHandlerTest, ATaggedShowResetsTheCounterAfterTheNetworkCall) {
  for (const Kind& kind : Kinds()) {
    auto network = std::make_shared<ScriptedAdNetwork>();
    network->failPreloadsAtOnce = true;
    auto handler = Make(network);
    // The tagged show reports a load failure from inside the call, and the retries
    // that follow use up the counter before the call returns.
    const std::string taggedShow = kind.showCall + R"(("menu"))";
    // The lambda is stored inside the network, so it takes a plain pointer; a shared pointer would
    // make the network own itself and never be freed.
    network->reply = [n = network.get(), taggedShow](const std::string& call) {
      // The retries are preload calls that also reach this hook; raising for them too would start
      // further failures.
      if (call != taggedShow) return;
      // Raising both kinds lets one script serve both rows. The kind without an open request has
      // nobody to answer, and its forwarding was spent at construction.
      n->onInterstitialAdFetchFailed.Raise("x");
      n->onRewardedVideoAdFetchFailed.Raise("x");
    };
    kind.showTagged(*handler, "menu", Note("tagged"));
    // The failure raised by the script counts as the first, and the five retries fail through the
    // flag, giving six answers before the show returns.
    EXPECT_EQ(Take(), Strings(6, "tagged")) << kind.name;

    // The reset came after: a later request gets its five retries.
    kind.showUntagged(*handler, Note("later"));
    kind.preload(*handler);
    // An untagged show does not reset the counter, so six answers prove it was cleared after the
    // tagged call returned. Cleared before that call, it would still be used up and "later" would
    // appear once.
    EXPECT_EQ(Take(), Strings(6, "later")) << kind.name;
  }
}

TEST_F(SingleAdvertisementHandlerTest, RequestsThatFailedToShowAnswerNothingMore) {
  for (const Kind& kind : Kinds()) {
    auto network = std::make_shared<ScriptedAdNetwork>();
    network->failAtOnce = true;
    auto handler = Make(network);
    // Many requests in a row make leftovers visible: any listener that stayed subscribed would
    // answer again on a later failure and push the count above 50.
    for (int i = 0; i < 50; ++i) kind.showUntagged(*handler, Note("failed"));
    EXPECT_EQ(Take(), Strings(50, "failed")) << kind.name;

    // Nothing of theirs is left on the network for later events to reach.
    // (Raising each event once also uses up the handler's one-shot forwardings.)
    kind.preload(*handler);
    // Both kinds are raised whichever one was requested, so all forwardings on these events are
    // spent and a remaining subscriber could only belong to a request.
    const std::vector<MessageEvent*> events{
        &network->onInterstitialAdFetchFailed,    &network->onInterstitialAdShowFailed,
        &network->onInterstitialAdHide,           &network->onRewardedVideoAdFetchFailed,
        &network->onRewardedVideoAdShowFailed,    &network->onRewardedVideoAdHide,
        &network->onRewardedVideoAdResultComplete};
    for (MessageEvent* event : events) event->Raise("x");
    EXPECT_EQ(Take(), Strings{}) << kind.name;
    // Checked in a second loop, after all events were raised, because an unused forwarding would
    // itself count as a subscriber.
    for (MessageEvent* event : events) EXPECT_FALSE(event->HasSubscribers()) << kind.name;
  }
}

TEST_F(SingleAdvertisementHandlerTest, AClosedRequestAnswersNothingMore) {
  auto network = std::make_shared<ScriptedAdNetwork>();
  auto handler = Make(network);
  // Removes the two preloads issued by the constructor.
  network->calls.clear();

  handler->ShowInterstitialAd(Note("A closed"), Note("A failed"));
  network->onInterstitialAdHide.Raise("x");
  EXPECT_EQ(Take(), Strings{"A closed"});
  // The close listener loaded the next advertisement.
  EXPECT_EQ(network->calls, (Strings{"ShowInterstitialAd()", "PreloadInterstitialAd()"}));
  // One close ends the whole request, so neither a second close nor a late failure may call back.
  network->onInterstitialAdHide.Raise("x");
  network->onInterstitialAdShowFailed.Raise("x");
  network->onInterstitialAdFetchFailed.Raise("x");
  EXPECT_EQ(Take(), Strings{});

  // A watched video reports its reward, then its close, once each.
  handler->ShowRewardedVideoAd("shop", Note("B succes"), Note("B closed"), Note("B failed"));
  // Drops the show call itself, leaving only what the events cause.
  network->calls.clear();
  network->onRewardedVideoAdResultComplete.Raise("x");
  network->onRewardedVideoAdHide.Raise("x");
  network->onRewardedVideoAdHide.Raise("x");
  // The completion is repeated after the close, so a reward that could be given twice would show
  // up here.
  network->onRewardedVideoAdResultComplete.Raise("x");
  network->onRewardedVideoAdShowFailed.Raise("x");
  network->onRewardedVideoAdFetchFailed.Raise("x");
  EXPECT_EQ(Take(), (Strings{"B succes", "B closed"}));
  // The next load reuses the tag of the request that was closed, and the repeated close does not
  // load again.
  EXPECT_EQ(network->calls, Strings{R"(PreloadRewardedVideoAd("shop"))"});
}

TEST_F(SingleAdvertisementHandlerTest, AnOpenRequestIsEndedOnlyByItsOwnKindsEvents) {
  auto network = std::make_shared<ScriptedAdNetwork>();
  auto handler = Make(network);
  handler->ShowInterstitialAd(Note("closed"), Note("failed"));
  // Raised while an interstitial request is open; had its listeners been attached to the wrong
  // kind, "failed" would appear here.
  network->onRewardedVideoAdShowFailed.Raise("x");
  network->onRewardedVideoAdHide.Raise("x");
  EXPECT_EQ(Take(), Strings{});
  // The request must still be open after the foreign events, so its own close is answered, and the
  // failure after it is not.
  network->onInterstitialAdHide.Raise("x");
  network->onInterstitialAdShowFailed.Raise("x");
  EXPECT_EQ(Take(), Strings{"closed"});
}

TEST_F(SingleAdvertisementHandlerTest, ACallerThatAsksAgainFromItsCallbackGetsOneAnswerPerRequest) {
  for (const Kind& kind : Kinds()) {
    auto network = std::make_shared<ScriptedAdNetwork>();
    network->failAtOnce = true;
    auto handler = Make(network);
    bool askedAgain = false;
    kind.showUntagged(*handler, NotificationCallback::Function([&] {
      journal.push_back("first failed");
      // The exchange returns the old value: false on the first run, which goes on to ask again,
      // and true on any later one. If the first request were still listening when the second
      // fails, "first failed" would be noted twice instead of recursing without end.
      if (std::exchange(askedAgain, true)) return;
      kind.showUntagged(*handler, Note("second failed"));
    }));
    EXPECT_EQ(Take(), (Strings{"first failed", "second failed"})) << kind.name;
  }
}

TEST_F(SingleAdvertisementHandlerTest, PreloadsAndBannersGoStraightToTheNetwork) {
  auto network = std::make_shared<ScriptedAdNetwork>();
  auto handler = Make(network);
  struct Row {
    std::function<void(Handler&)> call;
    std::string expected;
  };
  // An empty tag is turned into the untagged call here, so PreloadInterstitialAd("") reaches the
  // network as PreloadInterstitialAd().
  const Row rows[] = {
      {[](Handler& h) { h.PreloadInterstitialAd(); }, "PreloadInterstitialAd()"},
      {[](Handler& h) { h.PreloadInterstitialAd("menu"); }, R"(PreloadInterstitialAd("menu"))"},
      {[](Handler& h) { h.PreloadInterstitialAd(""); }, "PreloadInterstitialAd()"},
      {[](Handler& h) { h.PreloadRewardedVideoAd(); }, "PreloadRewardedVideoAd()"},
      {[](Handler& h) { h.PreloadRewardedVideoAd("shop"); }, R"(PreloadRewardedVideoAd("shop"))"},
      {[](Handler& h) { h.PreloadRewardedVideoAd(""); }, "PreloadRewardedVideoAd()"},
      {[](Handler& h) { h.ShowBannerAd(); }, "ShowBannerAd()"},
      {[](Handler& h) { h.HideBannerAd(); }, "HideBannerAd()"},
  };
  for (const auto& row : rows) {
    // Also removes the constructor's preloads before the first row.
    network->calls.clear();
    row.call(*handler);
    EXPECT_EQ(network->calls, Strings{row.expected});
  }
}

TEST_F(SingleAdvertisementHandlerTest, ListenersOnANetworkThatOutlivesTheHandlerLeaveItAlone) {
  // The test keeps this reference, so the network and the listeners on it remain after the handler
  // is destroyed.
  auto network = std::make_shared<ScriptedAdNetwork>();
  auto handler = Make(network);
  handler->ShowInterstitialAd(Note("closed"), Note("failed"));
  handler->ShowRewardedVideoAd(nullptr, nullptr, Note("video failed"));
  handler.reset();
  network->calls.clear();

  // Reaches a forwarding whose handler is gone, so it has to do nothing.
  network->onInterstitialAdAvailable.Raise("x");
  // With a live handler this close would also load the next advertisement, and the fetch failure
  // after it would lead to a retry.
  network->onInterstitialAdHide.Raise("x");
  network->onRewardedVideoAdFetchFailed.Raise("x");
  // The callers still hear of their requests; no preload or retry reaches the
  // destroyed handler.
  EXPECT_EQ(Take(), (Strings{"closed", "video failed"}));
  EXPECT_EQ(network->calls, Strings{});
}

TEST_F(SingleAdvertisementHandlerTest, ACallbackMayReleaseTheHandlerThatOwnsTheNetwork) {
  // The network answers from inside the handler's call, and the callback drops the
  // last reference to the handler, which alone holds the network.
  struct Row {
    const char* name;
    std::function<void(ScriptedAdNetwork&)> script;
    // The release callback goes into a different slot in each row, so each kind of answer gets its
    // turn at destroying the handler.
    std::function<void(Handler&, const NotificationCallback& release)> call;
  };
  auto closeAtOnce = [](ScriptedAdNetwork& n) {
    // Set on the network itself, so it holds a reference and not a shared pointer, which would
    // keep the network alive for good.
    n.reply = [&n](const std::string& call) {
      // Matching the prefix accepts the call with any tag, while the preloads that a close causes
      // start differently and are ignored.
      if (call.rfind("ShowInterstitialAd", 0) == 0) n.onInterstitialAdHide.Raise("x");
      if (call.rfind("ShowRewardedVideoAds", 0) == 0) {
        n.onRewardedVideoAdResultComplete.Raise("x");
        n.onRewardedVideoAdHide.Raise("x");
      }
    };
  };
  const Row rows[] = {
      {"interstitial show failure", [](ScriptedAdNetwork& n) { n.failShowsAtOnce = true; },
       [](Handler& h, const NotificationCallback& r) { h.ShowInterstitialAd("menu", nullptr, r); }},
      {"rewarded show failure", [](ScriptedAdNetwork& n) { n.failShowsAtOnce = true; },
       [](Handler& h, const NotificationCallback& r) { h.ShowRewardedVideoAd("shop", nullptr, nullptr, r); }},
      {"interstitial load failure", [](ScriptedAdNetwork& n) { n.failPreloadsAtOnce = true; },
       [](Handler& h, const NotificationCallback& r) {
         // Shows are not answered under this flag, so the request stays open until the preload on
         // the next line fails.
         h.ShowInterstitialAd("menu", nullptr, r);
         h.PreloadInterstitialAd();
       }},
      {"rewarded load failure", [](ScriptedAdNetwork& n) { n.failPreloadsAtOnce = true; },
       [](Handler& h, const NotificationCallback& r) {
         h.ShowRewardedVideoAd("shop", nullptr, nullptr, r);
         h.PreloadRewardedVideoAd();
       }},
      {"interstitial close", closeAtOnce,
       [](Handler& h, const NotificationCallback& r) { h.ShowInterstitialAd("menu", r, nullptr); }},
      {"rewarded completion", closeAtOnce,
       [](Handler& h, const NotificationCallback& r) { h.ShowRewardedVideoAd("shop", r, nullptr, nullptr); }},
      {"rewarded close", closeAtOnce,
       [](Handler& h, const NotificationCallback& r) { h.ShowRewardedVideoAd("shop", nullptr, r, nullptr); }},
  };
  for (const auto& row : rows) {
    std::weak_ptr<ScriptedAdNetwork> watch;
    std::unique_ptr<Handler> handler;
    {
      // This reference ends with the block, after which the handler is the network's only owner.
      auto network = std::make_shared<ScriptedAdNetwork>();
      watch = network;
      handler = Make(network);
      // Applied after construction, so the constructor's preloads raise nothing.
      row.script(*network);
    }
    // Taken beforehand because the unique pointer is emptied while the call is still running.
    Handler* target = handler.get();
    int released = 0;
    bool networkAliveAfterRelease = false;
    auto release = NotificationCallback::Function([&] {
      ++released;
      handler.reset();
      // Read inside the callback, right after the handler is gone: the network must still exist,
      // as its raise and its helper have yet to return.
      networkAliveAfterRelease = !watch.expired();
    });
    row.call(*target, release);
    // This also covers the load failures, which would otherwise be answered six times: with the
    // handler gone after the first answer, no retry follows.
    EXPECT_EQ(released, 1) << row.name;
    EXPECT_TRUE(networkAliveAfterRelease) << row.name << ": the listener still needs it";
    EXPECT_TRUE(watch.expired()) << row.name << ": and then it goes";
  }
}

TEST_F(SingleAdvertisementHandlerTest, ASubscriberMayReleaseTheHandlerWhileTheNetworkRaisesOnItsOwn) {
  // The network raises by itself (as a real one reports a show), and a subscriber of
  // the handler's event drops the last reference to the handler, which alone holds
  // the network; an open request of the same event comes after it in that raise.
  std::weak_ptr<ScriptedAdNetwork> watch;
  std::unique_ptr<Handler> handler;
  // A plain pointer, so the test can raise events without keeping the network alive.
  ScriptedAdNetwork* network = nullptr;
  {
    auto owned = std::make_shared<ScriptedAdNetwork>();
    watch = owned;
    network = owned.get();
    handler = Make(owned);
  }
  handler->ShowInterstitialAd(Note("closed"), Note("failed"));
  bool networkAliveAfterRelease = false;
  // The forwarding behind this event was subscribed at construction, so it runs before the
  // listener of the request opened above.
  handler->OnInterstitialAdShowFailed().Subscribe(MessageCallback::Function([&](const std::string&) {
    handler.reset();
    networkAliveAfterRelease = !watch.expired();
  }));
  // The network is destroyed before this statement is over, so the pointer must not be used
  // afterwards.
  network->onInterstitialAdShowFailed.Raise("x");
  EXPECT_TRUE(networkAliveAfterRelease);
  EXPECT_TRUE(watch.expired());
  // The request went with the network before its turn came.
  EXPECT_EQ(Take(), Strings{});
}

TEST_F(SingleAdvertisementHandlerTest, NeedsAFactoryThatGivesANetwork) {
  try {
    Handler handler(nullptr);
    FAIL() << "built without a factory";
  } catch (const Oskavel::Common::ArgumentNullError& e) {
    // The error has to name the constructor's parameter, not just be of the right type.
    EXPECT_EQ(e.ParamName(), "factory");
  }
  // A factory that exists but returns no network is a different failure and is reported with a
  // different error type, also from the constructor.
  EXPECT_THROW(Handler(std::make_shared<FixedNetworkFactory>(nullptr)), Oskavel::Common::NullReferenceError);
}

}  // namespace
