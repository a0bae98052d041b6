#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Configuration;

// A save that was killed halfway leaves its temporary file ("bookmarks.grd.saving-1234", see SavingFileName)
// beside the file it was to replace. Those of a process that no longer runs are ours to remove; a running
// process (another copy, on another data folder's behalf) keeps its own.

// The process id in the name of a temporary save of one of the stores; nullopt for any other name.
//   SavingProcessOf("bookmarks.grd.saving-1234", {"bookmarks.grd"}) == 1234
//   SavingProcessOf("bookmarks.grd.saving-12x", {"bookmarks.grd"}) == nullopt
std::optional<int> SavingProcessOf(std::string_view fileName, const std::vector<std::string>& storeNames);

// Whether a process of that id runs now (one of another user's counts as running).
bool ProcessRuns(int processId);

// Removes from folder the temporary saves of the stores whose process no longer runs, and answers their names.
std::vector<std::string> RemoveLeftOverSaves(const std::string& folder, const std::vector<std::string>& storeNames);

// The same for the writable folder of config: the bookmark store, its passages and the results page.
std::vector<std::string> RemoveLeftOverSaves(const Configuration& config);
