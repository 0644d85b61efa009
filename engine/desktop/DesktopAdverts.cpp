/*
 * Stands in for a phone's advert service by means of a queue of delayed notifications. Each advert
 * object shares an AdvertSlot with the service; Load and Show change that slot and post callbacks,
 * and Pump moves the clock on, runs the countdown and delivers what is due. At most one advert is
 * on show, held in showing from Show until EndShowing. The queue refers to slots weakly, so a
 * notification whose slot has gone is skipped.
 */
#include "engine/desktop/DesktopAdverts.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/desktop/AdvertScreen.h"
#include "engine/math/Random.h"

namespace engine {
namespace {
constexpr const char* NoFillMessage = "No fill";
const AdReward DesktopReward{"Reward", 1};

const char* KindName(AdvertKind kind) {
    // Indexed by the enum's value, so the names must keep the order of AdvertKind, and a new kind
    // needs an entry here.
    static constexpr const char* names[] = {"banner", "interstitial", "rewarded"};
    return names[static_cast<int>(kind)];
}

// The shared part of the three desktop advert objects.
template <class Base>
class DesktopAdvert : public Base {
public:
    // Registers the object while it is still being constructed; Add only stores its address, so
    // nothing is called on the unfinished object.
    DesktopAdvert(DesktopAdverts& service, AdvertKind kind)
        : service(service), slot(service.Add(*this, kind)) {}

    bool IsLoaded() const override { return slot->loaded; }
    void Show() override { service.Show(slot); }

protected:
    void LoadWith(const std::string& call) {
        service.Note(call);
        service.Load(slot);
    }
    void DestroyWith(const std::string& call) { service.Drop(*slot, call); }

    DesktopAdverts& service;
    std::shared_ptr<AdvertSlot> slot;
};

class DesktopBanner final : public DesktopAdvert<BannerView> {
public:
    using DesktopAdvert::DesktopAdvert;
    void LoadAd(const AdRequest&) override { LoadWith("load banner"); }
    void Destroy() override { DestroyWith("destroy banner"); }
};

class DesktopInterstitial final : public DesktopAdvert<InterstitialAd> {
public:
    using DesktopAdvert::DesktopAdvert;
    void LoadAd(const AdRequest&) override { LoadWith("load interstitial"); }
    void Destroy() override { DestroyWith("destroy interstitial"); }
};

class DesktopRewarded final : public DesktopAdvert<RewardedVideoAd> {
public:
    using DesktopAdvert::DesktopAdvert;
    void LoadAd(const AdRequest&, const std::string& unitId) override { LoadWith("load rewarded " + unitId); }
};

// The cast is unchecked, so it is valid only for a slot of kind Rewarded; the callers test the
// kind before they post.
RewardedVideoAd& AsRewarded(AdvertSlot& slot) {
    return static_cast<RewardedVideoAd&>(*slot.advert);
}
}  // namespace

DesktopAdverts::Settings DesktopAdverts::Scripted(bool fills, double showSeconds) {
    Settings s;
    // A rate of exactly 1 or 0 with equal time bounds keeps the random generator out of it, so the
    // seed has no effect on these loads.
    const AdvertLoading at{fills ? 1.0 : 0.0, 0, 0};
    s.banner = s.interstitial = s.rewarded = at;
    s.showSeconds = showSeconds;
    s.scripted = true;
    return s;
}

DesktopAdverts::DesktopAdverts() : DesktopAdverts(Settings{}) {}

// Members are initialised in declaration order, so slots already exists when the rewarded video's
// constructor calls Add.
DesktopAdverts::DesktopAdverts(Settings s)
    : settings(s),
      random(static_cast<unsigned>(Random::FreshSeed())),
      rewarded(std::make_unique<DesktopRewarded>(*this, AdvertKind::Rewarded)) {}

DesktopAdverts::~DesktopAdverts() = default;

void DesktopAdverts::Initialize(const std::string& appId) {
    Note("initialize " + appId);
    EnsureScreen();
}

std::unique_ptr<BannerView> DesktopAdverts::MakeBanner(const std::string& unitId, AdSize, AdPosition) {
    Note("make banner " + unitId);
    EnsureScreen();
    return std::make_unique<DesktopBanner>(*this, AdvertKind::Banner);
}

std::unique_ptr<InterstitialAd> DesktopAdverts::MakeInterstitial(const std::string& unitId) {
    Note("make interstitial " + unitId);
    EnsureScreen();
    return std::make_unique<DesktopInterstitial>(*this, AdvertKind::Interstitial);
}

RewardedVideoAd& DesktopAdverts::SharedRewardedVideo() {
    EnsureScreen();
    return *rewarded;
}

void DesktopAdverts::UseOdds(const AdvertLoading& interstitial, const AdvertLoading& rewardedVideo) {
    if (settings.scripted) return;
    settings.interstitial = interstitial;
    settings.rewarded = rewardedVideo;
}

// Loads already posted keep the outcome that Load drew for them; the delays stay as they are.
void DesktopAdverts::FillEveryLoad(bool fills) {
    for (AdvertLoading* l : {&settings.banner, &settings.interstitial, &settings.rewarded})
        l->fillRate = fills ? 1 : 0;
}

void DesktopAdverts::AnswerLoadsAfter(double seconds) {
    for (AdvertLoading* l : {&settings.banner, &settings.interstitial, &settings.rewarded})
        l->minSeconds = l->maxSeconds = seconds;
}

bool DesktopAdverts::CanClose() const {
    if (!IsShowing()) return false;
    // With the default settings a rewarded video can be left once 1 second has been shown, while
    // an interstitial waits for watched, which is set after 5.
    return watched ||
           (showing->kind == AdvertKind::Rewarded && shownSeconds >= settings.rewardedLeaveSeconds);
}

AdvertKind DesktopAdverts::ShowingKind() const {
    // Show refuses banners, so Banner here can only mean that nothing is showing.
    return showing ? showing->kind : AdvertKind::Banner;
}

bool DesktopAdverts::BannerVisible() const {
    return std::any_of(slots.begin(), slots.end(), [](const std::weak_ptr<AdvertSlot>& weak) {
        auto slot = weak.lock();
        // destroyed is tested as well as loaded, because a load still pending when the advert was
        // dropped sets loaded again on delivery.
        return slot && slot->kind == AdvertKind::Banner && slot->loaded && !slot->destroyed;
    });
}

std::shared_ptr<AdvertSlot> DesktopAdverts::Add(Advert& advert, AdvertKind kind) {
    // The advert object owns the slot; the service's list holds it weakly and sheds expired
    // entries at each registration.
    auto slot = std::make_shared<AdvertSlot>(AdvertSlot{kind, &advert});
    std::erase_if(slots, [](const std::weak_ptr<AdvertSlot>& weak) { return weak.expired(); });
    slots.push_back(slot);
    return slot;
}

// A refused load posts nothing, so a slot that is destroyed or already loaded gets no callback for
// it.
void DesktopAdverts::Load(const std::shared_ptr<AdvertSlot>& slot) {
    EnsureScreen();
    // A load still pending answers for this one too.
    if (slot->destroyed || slot->loading || slot->loaded) return;
    slot->loading = true;
    const AdvertLoading& odds = LoadingOf(slot->kind);
    // The outcome is drawn now, not on delivery, so a change of settings in between affects later
    // loads only.
    const bool fills = DrawFill(odds.fillRate);
    // A player can't tell a failed fill from a slow one; the log can. A script's failures are its own.
    const bool tell = !settings.scripted;
    Post(slot, DrawSeconds(odds), [fills, tell](AdvertSlot& s) {
        // The state is settled before the callbacks run, so a handler can show the advert at once
        // or, after a failure, ask for another load.
        s.loading = false;
        s.loaded = fills;
        if (fills) {
            s.advert->onAdLoaded.Invoke(*s.advert, AdArgs{});
            return;
        }
        if (tell) Log::Info(std::string("Desktop adverts: the ") + KindName(s.kind) + " failed to fill");
        s.advert->onAdFailedToLoad.Invoke(*s.advert, AdFailedToLoadArgs{NoFillMessage});
    });
}

void DesktopAdverts::Show(const std::shared_ptr<AdvertSlot>& slot) {
    // Noted before the checks, so a refused show appears among the calls too.
    Note(std::string("show ") + KindName(slot->kind));
    if (!slot->loaded || slot->destroyed || showing || slot->kind == AdvertKind::Banner) return;
    EnsureScreen();
    // One load pays for one showing; the next needs a new load.
    slot->loaded = false;
    showing = slot;
    secondsLeft = settings.showSeconds;
    shownSeconds = 0;
    watched = false;
    // The game's scale must be saved before it is set to 0, since EndShowing puts this value back.
    pausedTimeScale = Time::TimeScale();
    Time::SetTimeScale(0);
    // Posted in the order the game is to see them: opening, pause, then the start of a rewarded
    // video. Pump keeps that order for entries that are due together.
    Post(slot, 0, [](AdvertSlot& s) { s.advert->onAdOpening.Invoke(*s.advert, AdArgs{}); });
    PostPause(true);
    if (slot->kind == AdvertKind::Rewarded)
        Post(slot, 0, [](AdvertSlot& s) { AsRewarded(s).onAdStarted.Invoke(*s.advert, AdArgs{}); });
}

void DesktopAdverts::Drop(AdvertSlot& slot, const std::string& call) {
    Note(call);
    slot.destroyed = true;
    slot.loaded = false;
    // Dropping the advert on show also ends the showing, which restores the time scale and posts
    // the resume.
    if (showing.get() == &slot) AbortShowing();
}

void DesktopAdverts::Close() {
    if (!CanClose()) return;
    EndShowing();
}

void DesktopAdverts::FinishShowing() {
    if (!IsShowing()) return;
    // EndCountdown comes first so that the reward is posted ahead of the close; the test keeps a
    // video already watched from paying twice.
    if (!watched) EndCountdown();
    EndShowing();
}

void DesktopAdverts::AbortShowing() {
    if (IsShowing()) EndShowing();
}

void DesktopAdverts::Pump(double realDelta) {
    now += realDelta;
    if (IsShowing()) shownSeconds += realDelta;
    if (IsShowing() && !watched) {
        secondsLeft -= realDelta;
        // With 5 seconds and pumps of 2, secondsLeft goes 3, 1, -1, so the third pump ends the
        // countdown. The reward is posted as due now and goes out in this same pump.
        if (secondsLeft <= 0) EndCountdown();
    }
    // What a delivery posts waits for a later pump.
    std::vector<Pending> due;
    // Entries still waiting move to the front and due ones to the back, each group in posting
    // order. Two loads that fall due in one long pump therefore answer in the order they were
    // posted, even if the later one had the shorter delay.
    auto split = std::stable_partition(pending.begin(), pending.end(),
                                       [this](const Pending& p) { return p.due > now; });
    std::move(split, pending.end(), std::back_inserter(due));
    // The due entries leave the queue before any is delivered, because a callback may post and so
    // reallocate pending.
    pending.erase(split, pending.end());
    for (Pending& p : due) p.deliver();
}

void DesktopAdverts::Post(const std::shared_ptr<AdvertSlot>& slot, double delay,
                          std::function<void(AdvertSlot&)> deliver) {
    std::weak_ptr<AdvertSlot> weak = slot;
    pending.push_back({now + delay, [weak, deliver = std::move(deliver)] {
                           // The locked pointer keeps the slot alive while its callback runs.
                           if (auto s = weak.lock()) deliver(*s);
                       }});
}

// The phone leaves the game for the advert and comes back to it: the same pause and resume, even
// when the advert object is gone by then.
void DesktopAdverts::PostPause(bool paused) {
    // The engine is looked up on delivery, since it may have gone after the entry was posted.
    pending.push_back({now, [paused] {
                           if (Engine::HasCurrent()) Engine::Current().Pause(paused);
                       }});
}

AdvertLoading& DesktopAdverts::LoadingOf(AdvertKind kind) {
    switch (kind) {
        case AdvertKind::Banner:
            return settings.banner;
        case AdvertKind::Interstitial:
            return settings.interstitial;
        case AdvertKind::Rewarded:
            break;
    }
    return settings.rewarded;
}

// Certain odds draw nothing, so a script's runs repeat.
bool DesktopAdverts::DrawFill(double rate) {
    if (rate >= 1) return true;
    if (rate <= 0) return false;
    // The draw lies in [0, 1): at a rate of 0.6, a draw of 0.59 fills and 0.6 does not.
    return std::uniform_real_distribution<double>(0, 1)(random) < rate;
}

double DesktopAdverts::DrawSeconds(const AdvertLoading& loading) {
    // Equal or reversed bounds give minSeconds without a draw; the distribution requires its lower
    // bound not to exceed the upper.
    if (loading.maxSeconds <= loading.minSeconds) return loading.minSeconds;
    return std::uniform_real_distribution<double>(loading.minSeconds, loading.maxSeconds)(random);
}

// Needs a showing, since it reads showing without a test; both callers check IsShowing first.
void DesktopAdverts::EndCountdown() {
    secondsLeft = 0;
    watched = true;
    if (showing->kind == AdvertKind::Rewarded)
        Post(showing, 0, [](AdvertSlot& s) { AsRewarded(s).onAdRewarded.Invoke(*s.advert, DesktopReward); });
}

void DesktopAdverts::EndShowing() {
    // From here IsShowing is false, while the local pointer keeps the slot for the close
    // notification. watched keeps its value until the next Show, which is why CanClose tests
    // IsShowing first.
    std::shared_ptr<AdvertSlot> slot = std::move(showing);
    showing.reset();
    secondsLeft = 0;
    // A game that ran at scale 0.5 goes back to 0.5, not to 1.
    if (Engine::HasCurrent()) Time::SetTimeScale(pausedTimeScale);
    Post(slot, 0, [](AdvertSlot& s) { s.advert->onAdClosed.Invoke(*s.advert, AdArgs{}); });
    PostPause(false);
}

// Called from many entry points because the service can be used before an engine exists; the first
// call with a current engine builds the screen and later ones return.
void DesktopAdverts::EnsureScreen() {
    if (screen || !Engine::HasCurrent()) return;
    Engine& engine = Engine::Current();
    GameObject* object = engine.CreateObject(AdvertScreen::ObjectName);
    // The screen drives Pump, so its object has to stay when another scene loads; without pumps no
    // notification would arrive.
    engine.DontDestroyOnLoad(object);
    screen = AdvertScreen::Build(*object, *this);
}

}  // namespace engine
