#pragma once

// The ids of the older observer layer.
enum class EventID { None = 0, ChangeAvatar = 1, ChangeAvatarFrame = 2, ChangePlayerName = 3 };
