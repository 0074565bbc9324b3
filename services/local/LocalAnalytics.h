#pragma once

#include <filesystem>

/// Installs the journal, "analytics.jsonl" in `folder`, and the four analytics services that write to it
/// under the names "product", "design", "app" and "attribution".
void provideLocalAnalytics(const std::filesystem::path& folder);
