// Stored settings: typed values under plain keys, kept in one file of the data folder, saved atomically.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/StoredFile.h"

namespace engine {

class Settings {
  public:
    // Deeper nesting in the file is damage: nothing stored needs it, and writing it back would recurse.
    static constexpr int kMaxNesting = 64;

    // Loads `file` when it exists. A damaged file is logged, kept aside (KeepAside) and the settings
    // start empty. A file that cannot be read, or a damaged one that cannot be moved, is logged and left
    // as it is: the settings start empty and nothing is written over it in this run.
    explicit Settings(std::filesystem::path file);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // The settings of this process (the last one made and still alive).
    static Settings* Current();

    bool Has(const std::string& key) const;
    void Delete(const std::string& key);
    void DeleteAll();

    // A value stored under another type reads as the default.
    int GetInt(const std::string& key, int fallback = 0) const;
    int64_t GetInt64(const std::string& key, int64_t fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    bool GetBool(const std::string& key, bool fallback = false) const;

    void SetInt(const std::string& key, int value);
    void SetInt64(const std::string& key, int64_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void SetBool(const std::string& key, bool value);

    // Writes the file now: a temporary file, flushed to disk, then renamed over the old one.
    // Returns false when the disk refused (logged once until a save succeeds again) or when the file is
    // left alone in this run.
    bool Save();
    // Saves when something changed since the last save; the frame loop calls it so that a crash loses little.
    void SaveIfDirty();
    const std::filesystem::path& File() const { return file_; }

  private:
    struct Data;
    std::filesystem::path file_;
    std::unique_ptr<Data> data_;
    bool dirty_ = false;
    bool leftAlone_ = false;  // the stored file must not be written over in this run
    bool saveFailing_ = false;
    Settings* previous_ = nullptr;
};

// The data folder: `--data-dir`, else $XDG_DATA_HOME/hall, else ~/.local/share/hall. Created on demand.
std::filesystem::path DataDir();
void SetDataDir(const std::filesystem::path& dir);

}  // namespace engine
