// One row of a rank board. The list recycles it, so an answer about a player may come when it shows another.
#pragma once

#include <string>

#include "platform/ui/graphics/image.h"
#include "services/user/user_client.h"

class RankItem_IC : public Tracked {
 public:
  /// `row` is a fresh copy of its template.
  explicit RankItem_IC(Handle<Node> row);

  /// `index` counts from 0. The name and the picture follow when they are known.
  void Show(int index, const AnalyseManager::RankEntry& entry);

 private:
  bool IsShowing(const std::string& userId) const { return row_ && id_ == userId; }
  void LoadPlayerInfo();
  void ShowPlayerInfo(const UserValues& info);

  Handle<Node> row_;
  Handle<Image> headPicIcon_;
  /// What the template shows.
  std::string unknownName_;
  SpriteRef unknownPicture_;
  std::string id_;
};
