#pragma once

#include <string>
#include <vector>

#include "platform/util/Api.h"
#include "platform/util/Classes.h"

// A list of text lines. Setting Text splits it at CR LF, LF or CR; a final line break adds no
// empty line, and an empty text gives no lines.
class VLUM_API TStringList : public TObject {
public:
    void SetText(const std::string& text);
    int Count() const { return static_cast<int>(lines_.size()); }
    const std::string& Strings(int index) const;  // Exception when index is out of range

private:
    std::vector<std::string> lines_;
};
