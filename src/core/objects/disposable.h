// The base of objects that release something once, possibly before they are destroyed.
#pragma once

class DObject {
 public:
  /// A destructor cannot reach an override, so a subclass that holds something calls Dispose(false) from its own.
  virtual ~DObject() = default;

  virtual void Dispose() { Dispose(true); }
  bool IsDispose() const { return isDispose_; }

 protected:
  /// `dispoing` is false when the call comes from a destructor.
  virtual void Dispose(bool /*dispoing*/) { isDispose_ = true; }

 private:
  bool isDispose_ = false;
};
