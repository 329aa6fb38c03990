/*
 * Splits text into lines on SetText and gives bounds-checked access to them.
 */
#include "platform/util/TStringList.h"

void TStringList::SetText(const std::string& text) {
    lines_.clear();
    size_t inicio = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines_.push_back(text.substr(inicio, i - inicio));
        // CR LF counts as one break, not two.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        inicio = i + 1;
    }
    // After a final break inicio equals the size, so no empty line is added.
    if (inicio < text.size()) lines_.push_back(text.substr(inicio));
}

const std::string& TStringList::Strings(int index) const {
    if (index < 0 || index >= Count())
        throw Exception("Índice de lista fora dos limites (" + std::to_string(index) + ")");
    return lines_[static_cast<size_t>(index)];
}
