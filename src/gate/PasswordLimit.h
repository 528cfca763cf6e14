#pragma once

// The password file holds at most this many bytes of the password (one per
// character, in Windows-1251). The password field takes no more, since a
// longer password could be typed but not stored whole, which would lock the
// user out at the next unlock.
inline constexpr int kMaxPasswordBytes = 100;
