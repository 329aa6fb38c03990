#include "host/TextRenderer.h"

#include <algorithm>
#include <vector>

#include "platform/util/SysUtils.h"

namespace {

// Writes text into a line at the object's column, cut or padded to its width in characters;
// position and width are in layout units, unit of them to a column.
void place(std::vector<std::string>& line, const TkpxObject& object, int unit, const std::string& text) {
    const size_t width = static_cast<size_t>(std::max(object.Width, 0) / unit);
    std::string cut = Utf8Left(text, width);
    size_t length = Utf8Length(cut);
    size_t start = static_cast<size_t>(std::max(object.Left, 0) / unit);
    if (object.Alignment == TkpxAlignment::Right) start += width - length;
    if (line.size() < start + length) line.resize(start + length, " ");
    size_t column = start;
    for (size_t i = 0; i < cut.size(); ++column) {
        size_t width = 1;
        unsigned char lead = static_cast<unsigned char>(cut[i]);
        if (lead >= 0xF0) width = 4;
        else if (lead >= 0xE0) width = 3;
        else if (lead >= 0xC0) width = 2;
        line[column] = cut.substr(i, width);
        i += width;
    }
}

std::string joined(const std::vector<std::string>& cells) {
    std::string text;
    for (const std::string& cell : cells) text += cell;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string messageKind(int kind) {
    switch (kind) {
        case 0: return "Erro";
        case 1: return "Aviso";
        default: return "Informação";
    }
}

}  // namespace

std::string RenderText(const TkpxReport& report) {
    std::string out;
    const TkpxLayout& layout = report.Layout();
    int page = 0;
    for (const TkpxEvent& event : report.Events()) {
        const auto* printed = std::get_if<TkpxSectionPrinted>(&event);
        if (!printed) continue;
        if (printed->Page != page) {
            if (page != 0) out += std::string(80, '-') + "\n";
            page = printed->Page;
        }
        const TkpxSection* section = layout.FindSection(printed->Section);
        std::vector<std::vector<std::string>> lines(static_cast<size_t>(std::max(section->Height, 1)));
        for (const auto& [name, text] : printed->Captions) {
            const TkpxObject* object = layout.FindObject(name);
            size_t top = static_cast<size_t>(std::clamp(object->Top, 0, static_cast<int>(lines.size()) - 1));
            place(lines[top], *object, layout.HorizontalUnit(), text);
        }
        for (const auto& line : lines) out += joined(line) + "\n";
    }
    if (!report.Messages().empty()) {
        out += "\n" + (report.MessageColumns().empty() ? std::string("Mensagem") : report.MessageColumns().front()) + "\n";
        for (const TkpxMessage& message : report.Messages()) out += messageKind(message.Kind) + ": " + message.Text + "\n";
    }
    return out;
}
