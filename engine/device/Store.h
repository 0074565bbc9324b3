#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class StoreFile;

/// The persistent key-value store. Changes gather in memory and reach the disk in one transaction: on
/// `flush`, at destruction, and otherwise within a second. Numbers are kept as their text.
class Store {
 public:
  /// Opens "store.db" in `folder`. Throws `FatalError` if that is impossible or another process has it open.
  explicit Store(const std::filesystem::path& folder);
  ~Store();

  bool has(std::string_view key) const { return values_.contains(key); }
  /// In sorted order.
  std::vector<std::string> keys() const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0) const;

  void setString(std::string_view key, std::string_view value);
  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void erase(std::string_view key);
  void clear();

  /// When this returns true, all changes so far would survive a power cut. A failure is logged and the write
  /// is tried again later; the file keeps its earlier contents meanwhile.
  bool flush();
  /// Makes the changes and flushes them with all others. Should that fail, the values that they changed are
  /// put back as they were, and the file keeps them too: all of the changes reach the disk, or none of them.
  bool commit(const std::function<void()>& changes);
  /// Whether the latest write failed. The changes wait in memory meanwhile, for the next try.
  bool failing() const { return failing_; }
  /// Ignores all later changes, so that nothing overwrites restored data before a restart.
  void seal() { sealed_ = true; }
  bool sealed() const { return sealed_; }
  /// Seals the store and forgets what has not been written yet, as a crash would.
  void abandon() {
    seal();
    changed_.clear();
  }

  /// A frame has ended: writes the changes if they have waited long enough.
  void tick(float realSeconds);

  /// Called at each step of a write to the file: before it, after each row that it changes, and once it is
  /// committed. A harness may end the process there, as a crash in the middle of a write would.
  std::function<void()> duringWrite;

 private:
  bool write(bool durably);

  std::map<std::string, std::string, std::less<>> values_;
  std::set<std::string> changed_;
  std::unique_ptr<StoreFile> file_;
  float waited_ = 0;
  bool failing_ = false;
  bool sealed_ = false;
};

}  // namespace engine
