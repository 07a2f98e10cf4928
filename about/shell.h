// Opening a document or an address the way the desktop's shell does, in the user's default
// program for it.
#pragma once

namespace zelk {

inline constexpr int kShowNormal = 1;

// Opens `file` with the default action for it. Takes the shell's arguments (owner window,
// operation, parameters, working directory, how to show it); only the address matters here,
// and like the shell call it reports nothing back.
void shellExecute(const void *window, const char *operation, const char *file,
                  const char *parameters, const char *directory, int showCommand);

} // namespace zelk
