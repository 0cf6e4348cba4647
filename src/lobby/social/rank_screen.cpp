/*
 * Shows one board at a time, with the player's own place and the time to the next reset. Choosing
 * a tab sets `showType_` and starts three independent refreshes. The list and the own place are
 * looked up in the cache first; on a miss they are requested, and the answer is cached before the
 * same method runs again and finds it there. Answers for a tab that is no longer chosen do not
 * touch the display.
 */
#include "lobby/social/rank_screen.h"

#include "core/time/time_span.h"
#include "data/player/player_data.h"
#include "data/player/sample_data_key.h"
#include "data/store/object_cache.h"
#include "framework/nodes/appearance.h"
#include "framework/nodes/children.h"
#include "framework/nodes/item_binders.h"
#include "framework/scheduling/scheduler.h"
#include "framework/widgets/recycling_list.h"
#include "lobby/social/rank_row.h"
#include "platform/ui/controls/scroll_view.h"
#include "services/player/game_manager.h"
#include "ui/overlay/tip_manager.h"
#include "ui/text/number_format.h"

using namespace TransformExtensions;

namespace {

constexpr double kBoardCacheSeconds = 180;

// The daily board gives 0. The result picks a child of both the tabs and the row templates, so
// None must not get here.
int IndexOf(RankType type) { return static_cast<int>(type) - static_cast<int>(RankType::Daily); }

std::string TopListKey(RankType type) { return std::string(SampleDataKey::RankListCahce).append(EnumName(type)); }

std::string OwnPlaceKey(RankType type) { return std::string(SampleDataKey::SefRankInfoCahce).append(EnumName(type)); }

// The fraction is cut off before the test, so 0.9 also gives an empty string.
std::string WholeOrNothing(double number) {
  const auto whole = static_cast<std::int64_t>(number);
  return whole == 0 ? std::string() : std::to_string(whole);
}

}  // namespace

void RankUICtrl_Base::FindObjs() {
  menus_ = Require("Content/Menus");
  scrollRect_ = Require<DynamicScrollRect>("Content/RankBody");
  rankItemPrefabs_ = Require("Content/RankBody/Viewport/RankItemPrefabs");
  selfRank_ = Require("Content/SelfRank");
  resetTime_ = Require("Content/ResetTime");
  offlineNotice_ = Require("Content/OfflineNotice");
  emptyNotice_ = Require("Content/EmptyNotice");
}

void RankUICtrl_Base::InitUIEvent() {
  OnClick("Content/Menus/Daily", &RankUICtrl_Base::OnDailyClick);
  OnClick("Content/Menus/Weekly", &RankUICtrl_Base::OnWeeklyClick);
  OnClick("Content/Menus/Monthly", &RankUICtrl_Base::OnMonthlyClick);
  OnClick("Content/CloseButton", &RankUICtrl_Base::OnCloseButtonClick);
  // Each tab shows whether it is the one chosen.
  for (const Handle<Node>& tab : menus_->Children()) {
    tab->Require("On");
    tab->Require("Off");
  }
}

std::string RankUICtrl::GetRetTime(std::int64_t seconds) {
  const TimeSpan span = TimeSpan::FromSeconds(static_cast<double>(seconds));
  // The comparison is strict: exactly 86400 seconds is still written in hours, as 24H, while 90000
  // seconds gives "1D, 1H".
  if (span.TotalDays() > 1) return WholeOrNothing(span.TotalDays()) + "D, " + WholeOrNothing(span.Hours()) + 'H';
  return WholeOrNothing(span.TotalHours()) + "H, " + WholeOrNothing(span.Minutes()) + 'M';
}

void RankUICtrl::InitUI(RankType type) {
  // Set first, because the three refreshes below read it.
  showType_ = type;
  OprationChilds(menus_, [type](int index, Handle<Node> tab) { SwapState(tab, index == IndexOf(type)); });
  InitRankBoy();
  InitSelfRankType();
  InitRestTime();
}

void RankUICtrl::InitRankBoy() {
  // Also true when the chosen tab is clicked again: the rows and the scroll position then stay as
  // they are.
  if (loadedType_ == showType_) return;
  scrollRect_->InitOut();
  const auto* cached = CacheDataManager::I().Find<TopList>(TopListKey(showType_));
  // A copy, since rows are filled from it as the player scrolls, long after this lookup.
  rankInfo_ = cached ? *cached : TopList();
  // On a miss this becomes None, so that the call made when the answer arrives gets past the check
  // at the top.
  loadedType_ = cached ? showType_ : RankType::None;
  ShowNotice();
  if (!cached) return LoadRankInfo(showType_);
  // The former rows are there until this frame ends.
  SchudleManger::I().NextFrame(Bind(this, &RankUICtrl::FillList));
}

void RankUICtrl::FillList() {
  // Within the one frame of delay the player may have turned to a board that is not loaded yet.
  // There is no template for None, and that board's own answer will fill the list.
  if (loadedType_ == RankType::None) return;
  scrollRect_->Require<ScrollView>()->SetNormalizedY(1);
  scrollRect_->Init(static_cast<int>(rankInfo_.size()), Bind(this, &RankUICtrl::OnRankItemUpdate),
                    rankItemPrefabs_->Child(IndexOf(loadedType_)));
}

void RankUICtrl::OnRankItemUpdate(Handle<Node> row, int index) {
  GetItemCtrl<RankItem_IC>(row, this)->Show(index, rankInfo_.at(index));
}

void RankUICtrl::ShowNotice() {
  // While a request is under way neither notice shows: the board is not loaded, but has not failed
  // either.
  const bool isLoaded = loadedType_ == showType_;
  offlineNotice_->SetActive(!isLoaded && topListsFailed_.contains(showType_));
  emptyNotice_->SetActive(isLoaded && rankInfo_.empty());
}

void RankUICtrl::LoadRankInfo(RankType type) {
  // A failed board stays in this set. The failure handler below calls InitRankBoy(), which misses
  // the cache and comes back here; this check is what stops it from sending requests in a loop.
  if (!topListsAsked_.insert(type).second) return;
  const Callback<bool> show = Guard(this, [this, type](bool isOk) {
    if (isOk) {
      // Released on success, so that the board can be requested again once its cache entry has
      // lapsed.
      topListsAsked_.erase(type);
    } else {
      topListsFailed_.insert(type);
    }
    if (type == showType_) InitRankBoy();
  });
  TipUIManagerCtrl::I().ShowLoading(true);
  AnalyseManager::I().GetRankTop(EnumName(type), [type, show](const std::optional<TopList>& topList) {
    TipUIManagerCtrl::I().ShowLoading(false);
    // Must come before `show`, which leads to InitRankBoy() and its cache lookup.
    if (topList) CacheDataManager::I().Cache(TopListKey(type), *topList, kBoardCacheSeconds);
    show(topList.has_value());
  });
}

void RankUICtrl::InitSelfRankType() {
  const auto* place = CacheDataManager::I().Find<std::int64_t>(OwnPlaceKey(showType_));
  selfRank_->SetActive(place && *place > 0);
  if (!place) return LoadSelfRank(showType_);
  SetTextString(selfRank_, NumberExtention::ToMoneyStr(*place));
}

void RankUICtrl::LoadSelfRank(RankType type) {
  // The id is tested first, so that a call made without one does not mark the board as asked. A
  // board whose request brings no answer stays marked.
  if (PlayerData::r().GameId.empty() || !ownPlacesAsked_.insert(type).second) return;
  const Callback<> show = Guard(this, [this, type] {
    ownPlacesAsked_.erase(type);
    if (type == showType_) InitSelfRankType();
  });
  const auto onAnswer = [type, show](const std::optional<AnalyseManager::RankPlace>& own) {
    if (!own) return;
    // An answer of 0 is stored as place 1. An answer of -1 is stored as 0, which counts as known
    // and is not requested again, but keeps the label hidden.
    CacheDataManager::I().Cache(OwnPlaceKey(type), std::int64_t{own->A} + 1, kBoardCacheSeconds);
    show();
  };
  AnalyseManager::I().GetPlayerRankInfo(EnumName(type), onAnswer);
}

void RankUICtrl::InitRestTime() {
  // Hidden until the answer comes, so that the former tab's time is not read as this one's. The
  // monthly board leaves it hidden.
  resetTime_->SetActive(false);
  if (showType_ == RankType::Monthly) return;
  const auto show = [this, type = showType_](VQGameManager::RankRoundInfo round) {
    if (type != showType_) return;
    resetTime_->SetActive(true);
    SetTextString(resetTime_, GetRetTime(round.B));
  };
  VQGameManager::I().GetRankRounderInfo(showType_, Guard(this, show));
}
