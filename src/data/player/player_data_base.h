// The base of every saved record: one instance, loaded from the account store on first use and saved back as JSON.
//
// A record T derives from PlayerDataBase<T>, lists its fields in VisitFields, and gives the base two things:
//   static std::shared_ptr<T> Create() { return Init(kKey); }
//   void InnerSave(bool immediately) override { SaveUnder(kKey, immediately); }
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/run_state.h"
#include "core/time/time_helper.h"
#include "data/codec/json.h"
#include "data/store/account_data_manager.h"
#include "data/store/pending_saves.h"
#include "data/store/stored_json.h"

template <class T>
class PlayerDataBase : public std::enable_shared_from_this<T> {
 public:
  /// The record, for reading. A change made through it is stored only with the next save.
  static T& r() {
    std::shared_ptr<T>& instance = Instance();
    if (!instance) instance = T::Create();
    return *instance;
  }

  /// The record, for writing: it is saved at the next tick, as it is then.
  static T& w() {
    T& record = r();
    Save(false);
    return record;
  }

  /// A moment kept in the record, which every wait that counts from it reads through this: one after now, as the
  /// record holds once the device's clock has been set back, counts as now and is saved so (TimeHelper::HoldToNow).
  static DateTime Moment(DateTime T::*field) {
    T& record = r();
    if (TimeHelper::HoldToNow(record.*field)) Save(false);
    return record.*field;
  }

  /// Does nothing while the record is not loaded.
  static void Save(bool immediately = false) {
    if (PlayerDataBase* record = Instance().get()) record->InnerSave(immediately);
  }

  /// Saves the record and forgets it; the next access loads it again.
  static void Clearn(bool immediately) {
    Save(immediately);
    Instance().reset();
  }

  /// Replaces the record, without saving.
  static void Set(std::shared_ptr<T> instance) { Instance() = std::move(instance); }

 protected:
  ~PlayerDataBase() = default;

  static std::shared_ptr<T> Init(std::string_view key) { return AccountDataManager::ReadStored<T>(key); }

  /// `key` must be a constant: a deferred save keeps the view.
  void SaveUnder(std::string_view key, bool immediately) {
    const auto store = [key, immediately, record = this->shared_from_this()] {
      AccountDataManager::SetString(key, JsonHelper::ToJson(*record), immediately);
    };
    if (immediately) {
      // A save that is still pending may be that of an instance which has since been replaced.
      PendingSaves::Cancel(key);
      store();
    } else {
      PendingSaves::Request(key, store);
    }
  }

  virtual void InnerSave(bool immediately) = 0;

 private:
  struct Slot {
    std::shared_ptr<T> instance;
  };

  static std::shared_ptr<T>& Instance() { return RunState<Slot>().instance; }
};
