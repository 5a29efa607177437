#pragma once

#include "core/Vorn.h"
#include "engine/platform/Http.h"
#include "engine/scene/Routine.h"

namespace Vorn {

/// `error` is empty when the request worked.
using WebAnswer = std::function<void(const std::string& error, const std::string& body)>;

/// Empty when the host is blank.
std::string ServiceUrl(const std::string& host, const char* path);
/// Sends the request and answers when it has ended, at the latest after ten seconds. A request without an address
/// fails without opening a connection.
Routine SendWebRequest(HttpRequest request, WebAnswer onAnswer);

} // namespace Vorn
