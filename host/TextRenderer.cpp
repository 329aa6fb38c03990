#include "host/TextRenderer.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "host/ChartText.h"
#include "host/TextCells.h"
#include "host/TextFigure.h"
#include "platform/util/Utf8Text.h"

namespace {

// Writes text into a line at the object's column, padded to its width in columns; a text wider
// than the object is cut to it, and a figure, which cut would read as another, fills it with "#"
// instead. Position and width are in layout units, unit of them to a column.
void place(TextCells& line, const TkpxObject& object, int unit, std::string_view text) {
    const size_t width = static_cast<size_t>(std::max(object.Width, 0) / unit);
    bool wider = false;
    TextCells cells = ShownCells(text, width, &wider);
    if (wider && IsFigure(text)) cells = ShownCells(FigureInWidth(text, width));
    size_t start = static_cast<size_t>(std::max(object.Left, 0) / unit);
    if (object.Alignment == TkpxAlignment::Right) start += width - cells.size();
    line.Put(start, cells);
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
    std::vector<TextCells> lines(static_cast<size_t>(std::max(printed.Lines, 1)));
    const int last = static_cast<int>(lines.size()) - 1;
    for (const auto& [name, text] : printed.Captions) {
        const TkpxObject* object = layout.FindObject(name);
        const int top = std::max(object->Top - printed.FirstLine, 0);
        if (!dynamic_cast<const TkpxMemo*>(object)) {
            place(lines[static_cast<size_t>(std::min(top, last))], *object, layout.HorizontalUnit(), text);
            continue;
        }
        // A memo's caption holds its lines of this part, one under the other.
        const std::string_view memo = text;
        size_t start = 0;
        for (int row = top; row <= last; ++row) {
            const size_t end = memo.find('\n', start);
            place(lines[static_cast<size_t>(row)], *object, layout.HorizontalUnit(), memo.substr(start, end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    // A chart takes the place of its object: its lines go in at the object's line and column,
    // the section's later lines after them.
    std::vector<std::pair<size_t, std::vector<TextCells>>> charts;
    for (const TkpxChartSnapshot& chart : printed.Charts) {
        const TkpxObject* object = layout.FindObject(chart.Name);
        const size_t top = static_cast<size_t>(std::clamp(object->Top, 0, static_cast<int>(lines.size()) - 1));
        const size_t left = static_cast<size_t>(std::max(object->Left, 0) / layout.HorizontalUnit());
        std::vector<TextCells> drawn;
        for (const std::string& text : ChartTextLines(chart)) {
            drawn.emplace_back().Put(left, ShownCells(text));
        }
        charts.emplace_back(top, std::move(drawn));
    }
    std::stable_sort(charts.begin(), charts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [top, drawn] : charts)
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(top), drawn.begin(), drawn.end());
    std::string text;
    for (TextCells& line : lines) {
        line.TrimEnd();
        line.AppendText(text);
        text += '\n';
    }
    out_ << text;
}

std::string TextWriter::Messages(const TkpxReport& report) const { return TextMessages(report); }

std::string TextMessages(const TkpxReport& report) {
    if (report.Messages().empty()) return "";
    std::string text =
        ReaderText(report.MessageColumns().empty() ? std::string("Mensagem") : report.MessageColumns().front()) + "\n";
    for (const TkpxMessage& message : report.Messages())
        text += messageKind(message.Kind) + ": " + ReaderText(message.Text) + "\n";
    return text;
}

std::string RenderText(const TkpxReport& report) {
    std::ostringstream out;
    TextWriter writer(out);
    Replay(report, writer);
    return out.str();
}
