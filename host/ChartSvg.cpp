#include "host/ChartSvg.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "host/ChartText.h"
#include "platform/util/SysUtils.h"

namespace {

constexpr int kMargin = 10;
constexpr int kLineHeight = 22;
constexpr int kCharWidth = 8;  // room a character of the labels takes, font size 14
constexpr int kBarHeight = 14;
constexpr int kValueRoom = 140;

// Text as XML character data or attribute value; control characters XML does not admit are left out.
std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') out += c;
        }
    }
    return out;
}

// A length in pixels with two decimals, whatever the locale.
std::string pixels(double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2).ptr;
    return std::string(buffer, end);
}

void text(std::ostringstream& out, const char* kind, int x, int y, const std::string& content) {
    out << "  <text class=\"" << kind << "\" x=\"" << x << "\" y=\"" << y << "\">" << escaped(content) << "</text>\n";
}

}  // namespace

std::string ChartSvg(const TkpxChartSnapshot& chart) {
    size_t labelWidth = 0;
    for (const TkpxChartSeriesShot& series : chart.Series)
        for (const TkpxChartPoint& point : series.Points) labelWidth = std::max(labelWidth, Utf8Length(point.Label));
    const int barLeft = kMargin + static_cast<int>(labelWidth) * kCharWidth + kMargin;

    std::ostringstream body;
    int y = kMargin;
    if (!chart.Title.empty()) text(body, "titulo", kMargin, y += kLineHeight, chart.Title);
    for (const std::string& line : chart.Legend) text(body, "legenda", kMargin, y += kLineHeight, line);
    for (const TkpxChartSeriesShot& series : chart.Series)
        for (const TkpxChartPoint& point : series.Points) {
            y += kLineHeight;
            const double width = BarShare(series, point.Value) * kSvgBarWidth;
            text(body, "rotulo", kMargin, y, point.Label);
            body << "  <rect class=\"barra\" x=\"" << barLeft << "\" y=\"" << y - kBarHeight + 2 << "\" width=\""
                 << pixels(width) << "\" height=\"" << kBarHeight << "\" fill=\"#3a6ea5\"/>\n";
            text(body, "valor", barLeft + static_cast<int>(width) + 6, y, point.Text);
        }

    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << barLeft + static_cast<int>(kSvgBarWidth) + kValueRoom
        << "\" height=\"" << y + kMargin + 6 << "\" font-family=\"sans-serif\" font-size=\"14\">\n"
        << body.str() << "</svg>\n";
    return out.str();
}
