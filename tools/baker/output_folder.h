// The folder that is baked into, with a journal of which job made which file, so that only stale jobs run again.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "baker/job.h"

namespace baker {

/// The MD5 of each file, by its path within the output folder.
using FileDigests = std::map<std::string, std::string>;

class OutputFolder {
 public:
  /// The journal lies beside `folder`. One that another build of the baker wrote is disregarded.
  explicit OutputFolder(std::filesystem::path folder);

  const std::filesystem::path& Path() const { return folder_; }

  /// Runs, in parallel, those of `jobs` that are not up to date, and answers the files of them all.
  FileDigests Update(const std::vector<Job>& jobs);

  /// Saves the journal and, unless a job failed, removes the files of earlier runs that no job made this time.
  void Finish();

  const std::vector<std::string>& Errors() const { return errors_; }

 private:
  struct Record {
    std::string stamp;
    FileDigests files;
  };

  void ReadJournal();
  void WriteJournal() const;
  void RemoveStaleFiles();
  std::string StampFor(const Job& job) const;
  bool IsUpToDate(const Job& job) const;
  Record Run(const Job& job) const;
  void Claim(const std::string& file, const std::string& jobName);

  std::filesystem::path folder_;
  std::filesystem::path journal_;
  std::string bakerStamp_;
  std::map<std::string, Record> records_;
  std::map<std::string, std::string> makers_;  ///< The job behind each file of this run.
  std::set<std::string> earlierFiles_;
  std::vector<std::string> errors_;
};

}  // namespace baker
