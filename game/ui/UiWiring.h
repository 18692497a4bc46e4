#pragma once

namespace shoalkin {

// Registers this folder's two popups and connects the ports that it answers for the tables and the
// host: `LanguageListener`, `ThemeDecorArt` and `HostPopups`.
void wireUi();

}  // namespace shoalkin
