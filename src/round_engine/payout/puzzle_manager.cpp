/*
 * Holds one puzzle record per level in a cached map, and copies that map to and from a server as a
 * JSON file. A record is made when its level is first asked for and saved at once. Upload and
 * download build the same file name from the player's GameId, so neither can run without one.
 * Results arrive through the callback, which is called directly when the request cannot be
 * started.
 */
#include "round_engine/payout/puzzle_manager.h"

#include "data/net/message_item.h"
#include "data/net/net_resources.h"
#include "data/player/player_data.h"
#include "data/player/sample_data_key.h"
#include "defs/project_define.h"
#include "round_engine/config/level_records.h"
#include "round_engine/config/levels.h"

namespace {

using Puzzle = std::shared_ptr<PuzzleDeatil>;

std::shared_ptr<LevelMap<Puzzle>> Puzzles() { return LoadLevelRecords<Puzzle>(SampleDataKey::puzzleDetailData); }

std::string FileName() { return std::string(SampleDataKey::puzzleDetailData) + '_' + PlayerData::r().GameId + ".txt"; }

/// Nothing for a reply that is not such a text.
template <class T>
std::optional<T> DecodeReply(std::string_view reply) {
  // A malformed reply becomes an empty optional here, so the exception does not escape into the
  // network callback.
  try {
    return JsonHelper::DecodeJosn<T>(reply);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace

Puzzle BingoPuzzleManager::GetPuzzleDetail(int level) {
  // A null pointer stored for the level counts as missing too, and is replaced below.
  if (Puzzle known = PDM::GetLevelData(*Puzzles(), level, nullptr)) return known;
  const GameLevelConfig* row = VQPCD::GetBigLevelConfig(level);
  if (!row) return nullptr;
  // A new puzzle starts at stage 1, so it is sized by the first of the level's three piece counts.
  auto puzzle = std::make_shared<PuzzleDeatil>(row->Puzzle1Count);
  SetPuzzleDetail(level, puzzle);
  return puzzle;
}

void BingoPuzzleManager::SetPuzzleDetail(int level, Puzzle puzzle) {
  // The shared map is held in a local so that the entry changed and the map saved are the same
  // object.
  const auto puzzles = Puzzles();
  (*puzzles)[level] = std::move(puzzle);
  PDM::SaveCacheLevelData(SampleDataKey::puzzleDetailData, puzzles);
}

void BingoPuzzleManager::UploadPuzzleDetail(Callback<bool> callback) {
  // With no records there is nothing to send, and uploading the empty map could replace a stored
  // file that has some.
  if (PlayerData::r().GameId.empty() || Puzzles()->empty()) {
    callback(false);
    return;
  }
  NetResMannager::I().UpLoadFile(ProjectDefine::UploadGameFileUrl(), JsonHelper::ToJson(Puzzles()), FileName(),
                                 [callback](bool isOk, const std::string& reply) {
                                   // Both the transfer and the server's own answer must succeed;
                                   // an unreadable reply counts as a failure.
                                   callback(isOk && MessageExtension::IsOk(DecodeReply<MessageItem<>>(reply)));
                                 });
}

void BingoPuzzleManager::DownloadPuzzleDeatil(Callback<bool> callback) {
  if (PlayerData::r().GameId.empty()) {
    callback(false);
    return;
  }
  // The id comes from a server, and must not be able to steer the request elsewhere.
  const std::string url = ProjectDefine::DownloadGameFileUrl() + Http::Escape(FileName());
  NetResMannager::I().RequestWebServer(url, [callback](bool isOk, const std::string& reply) {
    const auto puzzles = isOk ? DecodeReply<LevelMap<Puzzle>>(reply) : std::nullopt;
    // The cache is touched only after the whole reply has decoded, so a failed download leaves the
    // local records as they were. A good one replaces the map and does not merge with it.
    callback(puzzles && PDM::SetCacheLevelData(SampleDataKey::puzzleDetailData, *puzzles));
  });
}
