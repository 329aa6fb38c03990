#pragma once

// The printable layout of a report: numbered sections holding named objects.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/report/KpxChart.h"
#include "platform/report/KpxImagem.h"
#include "platform/util/Api.h"
#include "platform/util/Classes.h"
#include "platform/util/TextKey.h"

enum class TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

class VLUM_API TFontStyles {
public:
    TFontStyles() = default;
    TFontStyles(std::initializer_list<TFontStyle> styles);
    bool Contains(TFontStyle style) const { return (bits_ & static_cast<int>(style)) != 0; }
    bool Empty() const { return bits_ == 0; }
    std::string Text() const;  // "bold", "bold,italic"...; empty when none
    bool operator==(const TFontStyles&) const = default;

private:
    int bits_ = 0;
};

struct VLUM_API TkpxFont {
    TFontStyles Style;
};

enum class TkpxAlignment { Left, Right };

class TkpxSection;

// Any named object of the layout.
class VLUM_API TkpxObject : public TObject {
public:
    TkpxObject(std::string name, int section);
    ~TkpxObject() override;
    const std::string& Name() const { return name_; }
    int Section() const { return section_; }

    int Left = 0;
    int Top = 0;  // line within its section
    int Width = 0;
    bool Visible = true;
    TkpxAlignment Alignment = TkpxAlignment::Left;

private:
    std::string name_;
    int section_;
};

// A text object. Its text is the caption the report wrote; an object bound to a column of the
// main data set ("Step_1." + column) shows the row's value until the report writes a caption;
// an object bound to a print parameter shows that parameter. A caption written as
// "[Step_1.Column]" shows that column of the row the section prints with, unless it was
// written as literal text, which shows as it stands.
class VLUM_API TkpxLabel : public TkpxObject {
public:
    TkpxLabel(std::string name, int section);
    ~TkpxLabel() override;

    void SetCaption(const std::string& text);
    void SetLiteralCaption(const std::string& text);
    const std::string& Caption() const { return caption_; }
    bool CaptionWritten() const { return captionWritten_; }
    bool CaptionLiteral() const { return captionLiteral_; }

    std::string DataField;   // column of the main data set, or empty
    std::string PrintParam;  // print parameter shown, or empty
    bool PageNumber = false; // shows the page number
    std::string DisplayFormat;  // FormatFloat mask for a numeric column's value
    TkpxFont Font;

private:
    std::string caption_;
    bool captionWritten_ = false;
    bool captionLiteral_ = false;
};

// A text object whose text wraps at its width and keeps its own line breaks: its section
// grows to hold every line, and continues on the next page when the page ends.
class VLUM_API TkpxMemo : public TkpxLabel {
public:
    using TkpxLabel::TkpxLabel;
    ~TkpxMemo() override;
};

class VLUM_API TkqdImage : public TkpxObject {
public:
    using TkpxObject::TkpxObject;
    ~TkqdImage() override;
    // Shows a copy of the image; null shows none.
    void SetImage(const TnImagem* image);
    const std::optional<TnImagem>& Image() const { return image_; }
    // What the image shows in text: "[NAME: PNG 64x64]", or nothing without an image.
    std::string Placeholder() const;

private:
    std::optional<TnImagem> image_;
};

// The layout's chart object, holder of the chart the report fills.
class VLUM_API TkpxGrafico : public TkpxObject {
public:
    TkpxGrafico(std::string name, int section, int series);
    ~TkpxGrafico() override;
    TChart& Chart() { return chart_; }
    const TChart& Chart() const { return chart_; }

private:
    TChart chart_;
};

class VLUM_API TkpxSection : public TObject {
public:
    TkpxSection(int number, int height);
    ~TkpxSection() override;
    int Number() const { return number_; }
    int Height = 1;  // lines

    // Heights that a report sets are in layout units, kUnitsPerLine to a line: the section
    // takes as many whole lines as the height needs, at least one.
    static constexpr int kUnitsPerLine = 16;
    void SetHeightUnits(int units);
    int HeightUnits() const { return heightUnits_ ? *heightUnits_ : Height * kUnitsPerLine; }
    bool Visible = true;
    // A group band: printed before a line of section GroupDetail whenever the value of the main
    // data set's column GroupKey differs from the one the band last showed, and before the first
    // such line of every page. Empty: an ordinary section.
    std::string GroupKey;
    int GroupDetail = 8;
    std::vector<TkpxObject*> Objects;  // in layout order; owned by the layout

private:
    int number_;
    std::optional<int> heightUnits_;
};

// Owns sections and objects; look-ups by name ignore case, accented letters included.
class VLUM_API TkpxLayout {
public:
    TkpxLayout();
    ~TkpxLayout();
    TkpxLayout(const TkpxLayout&) = delete;
    TkpxLayout& operator=(const TkpxLayout&) = delete;

    TkpxSection& AddSection(int number, int height);
    TkpxLabel& AddLabel(int section, const std::string& name);
    TkpxMemo& AddMemo(int section, const std::string& name);
    TkqdImage& AddImage(int section, const std::string& name);
    TkpxGrafico& AddChart(int section, const std::string& name, int series);
    // Shows an object of another section in this section too, at the object's own position:
    // a line printed instead of another can repeat that line's columns. Exception when the
    // layout has no such object or section, or the section shows the object already.
    TkpxObject& ShowInSection(int section, const std::string& name);

    TkpxSection* FindSection(int number) const;
    TkpxObject* FindObject(const std::string& name) const;
    const std::map<int, std::unique_ptr<TkpxSection>>& Sections() const { return sections_; }

    // Layout units per text column: objects placed in finer units (Left, Width) than a column
    // of text are scaled by it when the page is laid out as text. 1 means columns.
    int HorizontalUnit() const { return horizontalUnit_; }
    void SetHorizontalUnit(int unit);

    // Whether each printed section records the font styles of its labels.
    bool RecordFontStyles() const { return recordFontStyles_; }
    void SetRecordFontStyles(bool value) { recordFontStyles_ = value; }

private:
    template <class T>
    T& addObject(int section, std::unique_ptr<T> object);

    std::map<int, std::unique_ptr<TkpxSection>> sections_;
    std::vector<std::unique_ptr<TkpxObject>> objects_;
    TextKeyMap<TkpxObject*> byName_;
    int horizontalUnit_ = 1;
    bool recordFontStyles_ = false;
};
