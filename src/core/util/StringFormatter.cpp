/*
 * Builds the two tag strings around a text: openings grow at the back, closings at the front.
 */
#include "core/util/StringFormatter.h"

namespace Vorn::StringFormatter {

FormattedStringBuilder& FormattedStringBuilder::Append(std::string_view text) {
    m_OpeningTags += text;
    return *this;
}

FormattedStringBuilder& FormattedStringBuilder::PushToEnd(std::string_view text) {
    // Inserting in front closes the newest tag first, which keeps the tags properly nested.
    m_ClosingTags.insert(0, text);
    return *this;
}

FormattedStringBuilder& FormattedStringBuilder::Size(int size) {
    return Append("<size=").Append(std::to_string(size)).Append(">").PushToEnd("</size>");
}

FormattedStringBuilder& FormattedStringBuilder::Color(std::string_view color) {
    return Append("<color=").Append(color).Append(">").PushToEnd("</color>");
}

} // namespace Vorn::StringFormatter
