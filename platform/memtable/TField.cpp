/*
 * A column handle that holds no value itself. Every read fetches the owner's value at this field's
 * position: the row being edited, or else the current row. Every write goes through the owner's
 * SetFieldValue. The numeric and date getters hand that value, with the field's name, to
 * FieldInteger, FieldNumber or FieldDateTime.
 */
#include "platform/memtable/TnClientDataSet.h"

#include "platform/memtable/FieldValue.h"

TField::TField(TnClientDataSet& owner, TFieldDef def, int index) : owner_(owner), def_(std::move(def)), index_(index) {}

TField::~TField() = default;

const std::string& TField::FieldName() const { return def_.Name; }
TFieldType TField::DataType() const { return def_.DataType; }
int TField::Size() const { return def_.Size; }
int TField::GetIndex() const { return index_; }

Variant TField::Value() const { return owner_.FieldValue(index_); }
bool TField::IsNull() const { return owner_.FieldValue(index_).IsNull(); }
std::string TField::AsString() const { return owner_.FieldValue(index_).AsString(); }
// The 64-bit result of FieldInteger is narrowed to int; AsLargeInt keeps it whole.
int TField::AsInteger() const { return static_cast<int>(FieldInteger(def_.Name, owner_.FieldValue(index_))); }
int64_t TField::AsLargeInt() const { return FieldInteger(def_.Name, owner_.FieldValue(index_)); }
double TField::AsFloat() const { return FieldNumber(def_.Name, owner_.FieldValue(index_)); }
TDateTime TField::AsDateTime() const { return FieldDateTime(def_.Name, owner_.FieldValue(index_)); }
bool TField::AsBoolean() const { return owner_.FieldValue(index_).AsBoolean(); }

// Fields carry no display format of their own, so the shown text is the value's text: dates
// under the locale's short date (with the time when there is one), floats as FloatToStr.
std::string TField::DisplayText() const { return AsString(); }

void TField::SetValue(const Variant& value) { owner_.SetFieldValue(index_, value); }
void TField::SetAsString(const std::string& value) { SetValue(Variant(value)); }
void TField::SetAsInteger(int64_t value) { SetValue(Variant(value)); }
void TField::SetAsFloat(double value) { SetValue(Variant(value)); }
void TField::SetAsDateTime(TDateTime value) { SetValue(Variant::FromDate(value)); }
void TField::SetAsBoolean(bool value) { SetValue(Variant(value)); }
// Writes a default Variant, the same value FieldValue gives for an empty data set.
void TField::Clear() { SetValue(Variant()); }
