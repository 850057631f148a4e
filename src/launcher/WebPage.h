#pragma once

namespace webopen {

// The project's own web page: shown in the window and handed to the browser.
// The build sets it (the LETTRIX_WEB_PAGE setting of the project).
inline constexpr const char* kWebPage = WEBOPEN_WEB_PAGE;

} // namespace webopen
