// File services for the game. A file that is read may be named relative to the search paths; one that is written,
// moved or removed is named by its full path. A file is replaced whole or not at all, and missing folders are made.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavo::UtilEx {

// The writable folder, ending with a separator.
const std::string& getDataPath();

// Nothing, quietly, when the file is missing.
std::optional<std::string> readText(std::string_view path);
// The one file inside a zip archive. Nothing when the archive is missing or (logged) damaged.
std::optional<std::string> readZipText(std::string_view path);

bool writeText(const std::string& path, std::string_view text);
bool copyFile(std::string_view from, const std::string& to);
bool moveFile(const std::string& from, const std::string& to);
// Takes a file or a folder, and answers whether it is gone.
bool removeFile(const std::string& path);

inline constexpr int64_t kAnySize = -1;
// Whether the file exists with that MD5 and size. An empty MD5 and kAnySize are not compared.
bool checkFile(std::string_view path, std::string_view md5, int64_t size);

// 32 lowercase hexadecimal digits.
std::string md5Data(std::string_view text);
// A positive number made from the file's size and first `length` bytes; 0 when the file is missing.
int32_t getFileKey(std::string_view path, size_t length);

}  // namespace tavo::UtilEx
