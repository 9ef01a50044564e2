#pragma once
// Every key of the settings file with its type and default, so that code
// and the preferences dialog can ask for a key's default in one place.
// Defaults are file text: booleans "-1"/"0"; an empty default means the key
// has none and its caller decides (window placement, last file and so on).
// Immutable after first use; any thread.

#include <string>
#include <string_view>
#include <vector>

namespace kx {

enum class SettingType { Boolean, Integer, Text, Float };

struct SettingKey {
  std::string name;
  SettingType type;
  std::string defaultValue;
  bool preference; // shown by the preferences dialog
};

const std::vector<SettingKey>& SettingKeys();
// Case-insensitive look-up; nullptr for a key not in the table.
const SettingKey* FindSettingKey(std::string_view name);

} // namespace kx
