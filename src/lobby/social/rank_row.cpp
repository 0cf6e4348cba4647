/*
 * Fills a recycled row in two stages: the place and score are written at once, then the name and
 * picture follow from the cache or from an answer of the user service. Each late step keeps the
 * user id it was started for, and changes the row only if that id is still the one shown.
 */
#include "lobby/social/rank_row.h"

#include "data/store/object_cache.h"
#include "framework/nodes/appearance.h"
#include "framework/nodes/children.h"
#include "platform/ui/graphics/text.h"
#include "services/player/avatars.h"
#include "services/user/user_service.h"
#include "ui/text/number_format.h"

using namespace TransformExtensions;

namespace {

constexpr double kPlayerInfoSeconds = 3600;
constexpr char kHeadPicKey[] = "HeadPic";
constexpr char kNameKey[] = "Name";

}  // namespace

RankItem_IC::RankItem_IC(Handle<Node> row)
    : row_(std::move(row)),
      headPicIcon_(row_->Require<Image>("HeadPicBox/HeadPicIcon")),
      unknownName_(row_->Require<Text>("Name")->GetText()),
      unknownPicture_(headPicIcon_->GetSprite()) {}

void RankItem_IC::Show(int index, const AnalyseManager::RankEntry& entry) {
  const Handle<Node> medals = row_->Require("RankMark");
  // With three medals, index 2 lights the third and hides the number, while index 3 lights none
  // and shows the number 4.
  OprationChilds(medals, [index](int place, Handle<Node> medal) { medal->SetActive(place == index); });
  const Handle<Node> rank = row_->Require("Rank");
  rank->SetActive(index >= medals->ChildCount());
  SetTextString(rank, NumberExtention::ToMoneyStr(index + 1));
  SetTextString(row_->Require("BingoCount"), NumberExtention::ToMoneyStr(entry.B));

  id_ = entry.A;
  // Without this reset a recycled row would show its former player beside the new score until an
  // answer comes, or for good if none does.
  SetTextString(row_->Require("Name"), unknownName_);
  headPicIcon_->SetSprite(unknownPicture_);
  LoadPlayerInfo();
}

void RankItem_IC::LoadPlayerInfo() {
  const std::string key = id_ + "_rankPlayerInfo";
  if (const auto* info = CacheDataManager::I().Find<UserValues>(key)) return ShowPlayerInfo(*info);

  const Callback<const UserValues&> show = Guard(this, [this, userId = id_](const UserValues& info) {
    if (IsShowing(userId)) ShowPlayerInfo(info);
  });
  const auto onAnswer = [key, show](const std::optional<UserValues>& info) {
    if (!info) return;
    // Cached outside the guarded callback, so that the answer also serves the next row that shows
    // this player.
    CacheDataManager::I().Cache(key, *info, kPlayerInfoSeconds);
    show(*info);
  };
  AnalyseDefine::GetUserInfos(id_, onAnswer, {kHeadPicKey, kNameKey});
}

void RankItem_IC::ShowPlayerInfo(const UserValues& info) {
  SetTextString(row_->Require("Name"), TextOf(info, kNameKey));
  const std::string code = TextOf(info, kHeadPicKey);
  // The empty code would load the local player's own picture.
  if (code.empty()) return;
  const auto show = [this, userId = id_](const SpriteRef& picture) {
    if (picture && IsShowing(userId)) headPicIcon_->SetSprite(picture);
  };
  PCF::LoadHeadPic(Guard(this, show), code);
}
