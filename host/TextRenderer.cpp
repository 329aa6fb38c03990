#include "host/TextRenderer.h"

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

#include "host/ChartText.h"
#include "host/TextFigure.h"
#include "platform/util/SysUtils.h"
#include "platform/util/Utf8Text.h"

namespace {

// A line of text held one character per column, so that objects land on columns whatever
// their bytes.
using Line = std::u32string;

// What a line shows of a character: a TAB is a blank, and every other control character (C0,
// DEL, C1) a "?", so that stored text can neither break a line nor drive the terminal.
char32_t shown(char32_t code) {
    if (code == U'\t') return U' ';
    if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) return U'?';
    return code;
}

// The characters a line shows of UTF-8 text (a memo's line ends are split off before); each
// byte that begins no valid UTF-8 sequence shows as one "?", and the bytes after it are read
// afresh.
std::u32string decode(const std::string& text) {
    std::u32string result;
    result.reserve(text.size());
    char32_t code = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t length = Utf8Sequence(text, i, code);
        result.push_back(length == 0 ? U'?' : shown(code));
        i += std::max<size_t>(length, 1);
    }
    return result;
}

void encode(const Line& line, std::string& out) {
    for (char32_t code : line) AppendUtf8(out, code);
}

// Writes text into a line at the object's column, padded to its width in characters; a text
// wider than the object is cut to it, and a figure, which cut would read as another, fills it
// with "#" instead. Position and width are in layout units, unit of them to a column.
void place(Line& line, const TkpxObject& object, int unit, const std::string& text) {
    const size_t width = static_cast<size_t>(std::max(object.Width, 0) / unit);
    Line cut = decode(text);
    if (cut.size() > width) {
        if (IsFigure(cut)) cut = FigureInWidth(cut, width);
        else cut.resize(width);
    }
    size_t start = static_cast<size_t>(std::max(object.Left, 0) / unit);
    if (object.Alignment == TkpxAlignment::Right) start += width - cut.size();
    if (line.size() < start + cut.size()) line.resize(start + cut.size(), U' ');
    std::copy(cut.begin(), cut.end(), line.begin() + static_cast<std::ptrdiff_t>(start));
}

std::string messageKind(int kind) {
    switch (kind) {
        case 0: return "Erro";
        case 1: return "Aviso";
        default: return "Informação";
    }
}

}  // namespace

void TextWriter::SectionPrinted(const TkpxReport& report, const TkpxSectionPrinted& printed) {
    if (printed.Page != page_) {
        if (page_ != 0) out_ << std::string(80, '-') << "\n";
        page_ = printed.Page;
    }
    const TkpxLayout& layout = report.Layout();
    std::vector<Line> lines(static_cast<size_t>(std::max(printed.Lines, 1)));
    const int last = static_cast<int>(lines.size()) - 1;
    for (const auto& [name, text] : printed.Captions) {
        const TkpxObject* object = layout.FindObject(name);
        const int top = std::max(object->Top - printed.FirstLine, 0);
        if (!dynamic_cast<const TkpxMemo*>(object)) {
            place(lines[static_cast<size_t>(std::min(top, last))], *object, layout.HorizontalUnit(), text);
            continue;
        }
        // A memo's caption holds its lines of this part, one under the other.
        size_t start = 0;
        for (int row = top; row <= last; ++row) {
            const size_t end = text.find('\n', start);
            place(lines[static_cast<size_t>(row)], *object, layout.HorizontalUnit(), text.substr(start, end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    // A chart takes the place of its object: its lines go in at the object's line and column,
    // the section's later lines after them.
    std::vector<std::pair<size_t, std::vector<Line>>> charts;
    for (const TkpxChartSnapshot& chart : printed.Charts) {
        const TkpxObject* object = layout.FindObject(chart.Name);
        const size_t top = static_cast<size_t>(std::clamp(object->Top, 0, static_cast<int>(lines.size()) - 1));
        const Line indent(static_cast<size_t>(std::max(object->Left, 0) / layout.HorizontalUnit()), U' ');
        std::vector<Line> drawn;
        for (const std::string& text : ChartTextLines(chart)) drawn.push_back(indent + decode(text));
        charts.emplace_back(top, std::move(drawn));
    }
    std::stable_sort(charts.begin(), charts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [top, drawn] : charts)
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(top), drawn.begin(), drawn.end());
    std::string text;
    for (Line& line : lines) {
        while (!line.empty() && line.back() == U' ') line.pop_back();
        encode(line, text);
        text.push_back('\n');
    }
    out_ << text;
}

std::string TextWriter::Messages(const TkpxReport& report) const { return TextMessages(report); }

std::string TextMessages(const TkpxReport& report) {
    if (report.Messages().empty()) return "";
    std::string text =
        ShownText(report.MessageColumns().empty() ? std::string("Mensagem") : report.MessageColumns().front()) + "\n";
    for (const TkpxMessage& message : report.Messages())
        text += messageKind(message.Kind) + ": " + ShownText(message.Text) + "\n";
    return text;
}

std::string ShownText(const std::string& text) {
    std::string shownText;
    encode(decode(text), shownText);
    return shownText;
}

std::string RenderText(const TkpxReport& report) {
    std::ostringstream out;
    TextWriter writer(out);
    Replay(report, writer);
    return out.str();
}
