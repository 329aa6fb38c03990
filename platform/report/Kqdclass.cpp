/*
 * Implements the parameter list. TkqdPowerParam owns its items through unique_ptr and indexes them
 * by name in byName_, whose raw pointers stay valid because items are never removed. Each item
 * keeps its value as text and converts it only when it is read, wrapping conversion errors with
 * its Label. Its editor holds a reference back to the item and passes every read and write through
 * to it.
 */
#include "platform/report/Kqdclass.h"

#include "platform/util/Nutil.h"

EkqdError::~EkqdError() = default;

TnFraControle::TnFraControle(TkqdParamItem& item) : item_(item) {}
TnFraControle::~TnFraControle() = default;
int TnFraControle::GetAsInteger() const { return item_.GetAsInteger(); }
std::string TnFraControle::GetAsString() const { return item_.GetAsString(); }
TDateTime TnFraControle::GetAsDate() const { return item_.GetAsDate(); }
void TnFraControle::SetAsInteger(int value) { item_.SetAsInteger(value); }
void TnFraControle::SetAsString(const std::string& value) { item_.SetAsString(value); }
void TnFraControle::SetAsDate(TDateTime value) { item_.SetAsDate(value); }
std::string TnFraControle::GetDisplayText() const { return item_.ValueName(); }

void TnFraControle::Limpar() {
    // Tests the raw text, so a value made only of blanks still counts as a value: it is cleared
    // and OnChange fires.
    if (item_.GetAsString().empty()) return;
    item_.SetAsString("");
    if (OnChange) OnChange(*this, item_);
}

TkqdParamItem::TkqdParamItem(std::string name, TkqdParamKind kind, std::string value)
    : name_(std::move(name)), kind_(kind), value_(std::move(value)), editor_(*this) {}
TkqdParamItem::~TkqdParamItem() = default;

std::string TkqdParamItem::Label() const { return caption_.empty() ? name_ : name_ + " (" + caption_ + ")"; }

template <class Read>
auto TkqdParamItem::naming(Read read) const {
    // Calls read with the stored text, and the return type follows read's. An EConvertError is
    // rethrown as a new EConvertError prefixed with Label(), while other exceptions pass through
    // unchanged.
    try {
        return read(value_);
    } catch (const EConvertError& e) {
        throw EConvertError(Label() + ": " + e.Message());
    }
}

TDateTime TkqdParamItem::GetAsDate() const { return naming(StrToDate); }
int TkqdParamItem::GetAsInteger() const { return naming(StrToInt); }

void TkqdParamItem::CheckKind() const {
    // A value that is empty after trimming passes for every kind. The converted results are
    // discarded, because only the throw matters here.
    if (Trim(value_).empty()) return;
    switch (kind_) {
        case TkqdParamKind::Date: naming(StrToDate); break;
        case TkqdParamKind::Integer: naming(StrToInt); break;
        case TkqdParamKind::Float: naming(StrToFloat); break;
        default: break;
    }
}
void TkqdParamItem::SetAsDate(TDateTime value) { value_ = DateToStr(value); }
void TkqdParamItem::SetAsInteger(int value) { value_ = IntToStr(value); }

std::string TkqdParamItem::ValueName() const {
    if (valueList_.empty()) return value_;
    // Splits the list on ";" and compares everything after a pair's first "=" with the value
    // exactly, so case counts. Pairs without "=" are skipped and the first match wins. For
    // example, "Sim=1;Não=0" with "0" gives "Não".
    for (const std::string& pair : Nutil::StrToStrArray(valueList_, ";")) {
        const size_t equals = pair.find('=');
        if (equals != std::string::npos && pair.compare(equals + 1, std::string::npos, value_) == 0)
            return pair.substr(0, equals);
    }
    return value_;
}

TkqdPowerParam::TkqdPowerParam() = default;
TkqdPowerParam::~TkqdPowerParam() = default;

TkqdParamItem& TkqdPowerParam::Add(const std::string& name, TkqdParamKind kind, const std::string& value) {
    // The length is counted in UTF-8 characters, not bytes.
    if (name.empty() || Utf8Length(name) > kMaxNameLength)
        throw EkqdError("Nome de parâmetro inválido: '" + name + "'");
    if (byName_.count(name) != 0) throw EkqdError("Parâmetro duplicado: '" + name + "'");
    // The pointer taken from get() stays valid when the vector grows, because only the unique_ptrs
    // move.
    items_.push_back(std::make_unique<TkqdParamItem>(name, kind, value));
    byName_.emplace(name, items_.back().get());
    return *items_.back();
}

TkqdParamItem* TkqdPowerParam::FindParam(const std::string& name) const {
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

std::string TkqdPowerParam::GetValues(const std::string& name) const {
    const TkqdParamItem* item = FindParam(name);
    return item ? item->GetAsString() : std::string();
}

void TkqdPowerParam::SetValues(const std::string& name, const std::string& text) {
    // An existing item of any kind is overwritten without checking its kind. A name not yet
    // present becomes a new Print item.
    if (TkqdParamItem* item = FindParam(name)) {
        item->SetValue(text);
        return;
    }
    Add(name, TkqdParamKind::Print, text);
}

TkqdParamItem& TkqdPowerParam::Param(const std::string& name) const {
    if (TkqdParamItem* item = FindParam(name)) return *item;
    throw EkqdError("Parâmetro não encontrado: '" + name + "'");
}

int TkqdPowerParam::GetCount() const { return static_cast<int>(items_.size()); }

TkqdParamItem& TkqdPowerParam::GetParams(int index) const {
    if (index < 0 || index >= GetCount())
        throw EkqdError("Índice de parâmetro fora dos limites: " + IntToStr(index));
    return *items_[static_cast<size_t>(index)];
}

// These three raise EkqdError through Param when the name is unknown.
void TkqdPowerParam::EdRequiredField(const std::string& name, bool flag) { Param(name).SetRequired(flag); }
void TkqdPowerParam::EdEnabledField(const std::string& name, bool flag) { Param(name).SetEnabled(flag); }
TnFraControle& TkqdPowerParam::EdFindFieldControl(const std::string& name) { return Param(name).Editor(); }

TkqdPowerQuery::TkqdPowerQuery() = default;
TkqdPowerQuery::~TkqdPowerQuery() = default;
