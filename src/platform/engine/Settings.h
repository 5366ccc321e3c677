// Stored settings: typed values under plain keys, kept in one file of the data folder, saved atomically.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Settings {
  public:
    // Loads `file` when it exists. A damaged file is logged, kept aside as "<file>.bad", and the
    // settings start empty.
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
    // Returns false (and logs) when the disk refused.
    bool Save();
    // Saves when something changed since the last save; the frame loop calls it so that a crash loses little.
    void SaveIfDirty();
    const std::filesystem::path& File() const { return file_; }

  private:
    struct Data;
    std::filesystem::path file_;
    std::unique_ptr<Data> data_;
    bool dirty_ = false;
    Settings* previous_ = nullptr;
};

// The data folder: `--data-dir`, else $XDG_DATA_HOME/hall, else ~/.local/share/hall. Created on demand.
std::filesystem::path DataDir();
void SetDataDir(const std::filesystem::path& dir);

// Writes `bytes` to `file` atomically (temporary, fsync, rename). False on failure; nothing half-written.
bool WriteFileAtomically(const std::filesystem::path& file, const std::string& bytes);

}  // namespace engine
