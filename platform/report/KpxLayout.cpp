/*
 * Builds the report layout: numbered sections, named objects placed in them, and the state the
 * report writes into objects (captions, images, charts). TkpxLayout owns every section in
 * sections_ and every object in objects_. Sections and byName_ hold raw pointers into that
 * storage, so these pointers stay valid as long as the layout lives. Each object is added through
 * addObject, which needs its section to exist and its name to be new, so AddSection must come
 * first.
 */
#include "platform/report/KpxLayout.h"

#include <algorithm>
#include <utility>

#include "platform/util/SysUtils.h"

TFontStyles::TFontStyles(std::initializer_list<TFontStyle> styles) {
    // Each style is a distinct bit, so {fsBold, fsItalic} gives 1|2 = 3.
    for (TFontStyle style : styles) bits_ |= static_cast<int>(style);
}

std::string TFontStyles::Text() const {
    static const std::pair<TFontStyle, const char*> kNames[] = {{TFontStyle::fsBold, "bold"},
                                                                {TFontStyle::fsItalic, "italic"},
                                                                {TFontStyle::fsUnderline, "underline"},
                                                                {TFontStyle::fsStrikeOut, "strikeout"}};
    std::string text;
    // Names come in bit order, separated by commas with no spaces. Bold plus underline gives
    // "bold,underline".
    for (const auto& [style, name] : kNames)
        if (Contains(style)) text += (text.empty() ? "" : ",") + std::string(name);
    return text;
}

TkpxObject::TkpxObject(std::string name, int section) : name_(std::move(name)), section_(section) {}
TkpxObject::~TkpxObject() = default;

TkpxLabel::TkpxLabel(std::string name, int section) : TkpxObject(std::move(name), section) {}
TkpxLabel::~TkpxLabel() = default;

void TkpxLabel::SetCaption(const std::string& text) {
    caption_ = text;
    captionWritten_ = true;
    // Any ordinary write clears the literal flag, so a plain caption written later is read for
    // column references again.
    captionLiteral_ = false;
}

void TkpxLabel::SetLiteralCaption(const std::string& text) {
    // SetCaption clears captionLiteral_, so the flag must be set after the call.
    SetCaption(text);
    captionLiteral_ = true;
}

TkpxMemo::~TkpxMemo() = default;
TkqdImage::~TkqdImage() = default;
TkpxGrafico::TkpxGrafico(std::string name, int section, int series)
    : TkpxObject(std::move(name), section), chart_(series) {}
TkpxGrafico::~TkpxGrafico() = default;

void TkqdImage::SetImage(const TnImagem* image) {
    // The image is copied, so the caller's TnImagem may go away afterwards.
    if (image) image_ = *image;
    else image_.reset();
}

std::string TkqdImage::Placeholder() const {
    if (!image_) return "";
    // An image named LOGO, a PNG 64 wide and 32 high, gives "[LOGO: PNG 64x32]".
    return "[" + Name() + ": " + image_->Formato + " " + IntToStr(image_->Largura) + "x" + IntToStr(image_->Altura) + "]";
}

TkpxSection::TkpxSection(int number, int height) : Height(height), number_(number) {}
TkpxSection::~TkpxSection() = default;

void TkpxSection::SetHeightUnits(int units) {
    heightUnits_ = units;
    // Rounds units up to whole lines: 16 units give 1 line, 17 give 2, and 0 still gives 1. The
    // exact units are kept for HeightUnits.
    Height = std::max(1, units / kUnitsPerLine + (units % kUnitsPerLine > 0 ? 1 : 0));
}

TkpxLayout::TkpxLayout() = default;
TkpxLayout::~TkpxLayout() = default;

void TkpxLayout::SetHorizontalUnit(int unit) {
    if (unit < 1) throw Exception("Unidade horizontal inválida: " + std::to_string(unit));
    horizontalUnit_ = unit;
}

TkpxSection& TkpxLayout::AddSection(int number, int height) {
    // operator[] creates a null slot for a new number, so a slot already filled means the number
    // is repeated.
    auto& slot = sections_[number];
    if (slot) throw Exception("Seção " + IntToStr(number) + " repetida no layout.");
    slot = std::make_unique<TkpxSection>(number, height);
    return *slot;
}

template <class T>
T& TkpxLayout::addObject(int section, std::unique_ptr<T> object) {
    TkpxSection* owner = FindSection(section);
    if (!owner) throw Exception("Seção " + IntToStr(section) + " não existe no layout.");
    // The name is checked before anything is stored. A failed add leaves the layout unchanged, and
    // the unique_ptr frees the object.
    if (byName_.count(object->Name()) != 0) throw Exception("Objeto '" + object->Name() + "' repetido no layout.");
    // The reference is taken before the unique_ptr moves into objects_. The object itself does not
    // move, so the reference stays valid.
    T& result = *object;
    byName_.emplace(object->Name(), object.get());
    owner->Objects.push_back(object.get());
    objects_.push_back(std::move(object));
    return result;
}

TkpxLabel& TkpxLayout::AddLabel(int section, const std::string& name) {
    return addObject(section, std::make_unique<TkpxLabel>(name, section));
}

TkpxMemo& TkpxLayout::AddMemo(int section, const std::string& name) {
    return addObject(section, std::make_unique<TkpxMemo>(name, section));
}

TkqdImage& TkpxLayout::AddImage(int section, const std::string& name) {
    return addObject(section, std::make_unique<TkqdImage>(name, section));
}

TkpxGrafico& TkpxLayout::AddChart(int section, const std::string& name, int series) {
    return addObject(section, std::make_unique<TkpxGrafico>(name, section, series));
}

TkpxObject& TkpxLayout::ShowInSection(int section, const std::string& name) {
    TkpxSection* shower = FindSection(section);
    if (!shower) throw Exception("Seção " + IntToStr(section) + " não existe no layout.");
    TkpxObject* object = FindObject(name);
    if (!object) throw Exception("Objeto '" + name + "' não existe no layout.");
    // Compares pointers, so the same object cannot show twice in one section. Ownership stays in
    // objects_ alone.
    for (const TkpxObject* shown : shower->Objects)
        if (shown == object) throw Exception("Objeto '" + name + "' repetido na seção " + IntToStr(section) + ".");
    shower->Objects.push_back(object);
    return *object;
}

TkpxSection* TkpxLayout::FindSection(int number) const {
    auto found = sections_.find(number);
    return found == sections_.end() ? nullptr : found->second.get();
}

TkpxObject* TkpxLayout::FindObject(const std::string& name) const {
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}
