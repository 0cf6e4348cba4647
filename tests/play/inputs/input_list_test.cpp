// docs/inputs.md against the game's source: every call that reads outside input is listed with its reader, every
// listed reader is one the source has, and every size bound that the list gives is the one that the code holds.
#include "play/inputs/input_list.h"

#include <map>
#include <set>

#include <gmock/gmock.h>

#include "core/helpers/string_helper.h"

namespace {

using namespace Inputs;

// Laid out as a row of the page's table, ready to be pasted in, with only the reader left to fill.
std::string Described(const Site& site) {
  return "| " + site.file + " | `" + site.entry + "` | " + std::to_string(site.calls) + " | ... |";
}

TEST(InputList, NamesEveryCallThatReadsOutsideInput) {
  const List& list = Documented();
  std::set<std::string> keys;
  for (const Reader& reader : list.readers) EXPECT_TRUE(keys.insert(reader.key).second) << reader.key << " twice";
  // A site may give "through" in place of a reader's key, though no reader has that key.
  keys.insert("through");

  // The pointers lead into the list that Documented() keeps, so they outlast this map.
  std::map<std::pair<std::string, std::string>, const Site*> listed;
  for (const Site& site : list.sites) {
    EXPECT_TRUE(listed.emplace(std::pair(site.file, site.entry), &site).second) << Described(site) << " twice";
    for (const std::string& reader : StringHelper::Split(site.reader, ',')) {
      EXPECT_TRUE(keys.contains(std::string(StringHelper::Trim(reader)))) << site.file << " names " << reader;
    }
  }
  for (const Site& call : CallsInSource()) {
    const auto found = listed.find({call.file, call.entry});
    if (found == listed.end()) {
      ADD_FAILURE() << "docs/inputs.md does not list this reading call; add its row and its reader:\n"
                    << Described(call);
      continue;
    }
    EXPECT_EQ(found->second->calls, call.calls)
        << call.file << " calls " << call.entry << " another number of times than docs/inputs.md says";
    // Matched rows are taken out, so what remains after the loop are rows whose file and entry
    // have no call in the source.
    listed.erase(found);
  }
  for (const auto& [where, site] : listed) ADD_FAILURE() << "no such call in the source: " << Described(*site);
}

// The other direction of the check above: there a site must name a known reader, here a reader
// must be named by some site.
TEST(InputList, EveryReaderIsReadSomewhere) {
  std::set<std::string> read;
  for (const Site& site : Documented().sites) {
    for (const std::string& reader : StringHelper::Split(site.reader, ',')) {
      read.insert(std::string(StringHelper::Trim(reader)));
    }
  }
  for (const Reader& reader : Documented().readers) EXPECT_TRUE(read.contains(reader.key)) << reader.key;
}

TEST(InputList, GivesTheBoundsThatTheCodeHolds) {
  for (const Reader& reader : Documented().readers) {
    for (const auto& [constant, bound] :
         {std::pair(reader.sizeConstant, reader.sizeBound), std::pair(reader.nestingConstant, reader.nestingBound)}) {
      if (!constant) continue;
      // A constant that is missing, defined twice or not a plain number comes back as none, which
      // differs from the listed bound and so fails too.
      EXPECT_EQ(ConstantInSource(*constant), bound)
          << reader.key << ": " << *constant << " is not defined once as that";
    }
  }
}

}  // namespace
