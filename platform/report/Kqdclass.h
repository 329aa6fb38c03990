#pragma once

// The parameter package: the report's parameter list, its items and the headless dialog
// model behind them (value, required and enabled state, and an editor per item).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/util/Api.h"
#include "platform/util/Classes.h"
#include "platform/util/SysUtils.h"
#include "platform/util/TextKey.h"

// Raised by a report for parameter limits; ends the print like any exception.
class VLUM_API EkqdError : public Exception {
public:
    using Exception::Exception;
    ~EkqdError() override;
};

// How a parameter's value is entered and bound into the report's main query.
enum class TkqdParamKind { String, Integer, Float, Date, Print };

class TkqdParamItem;

// The editor that shows one parameter in the dialog; it acts on the value shown.
class VLUM_API TnFraControle : public TObject {
public:
    explicit TnFraControle(TkqdParamItem& item);
    ~TnFraControle() override;
    int GetAsInteger() const;
    std::string GetAsString() const;
    TDateTime GetAsDate() const;
    void SetAsInteger(int value);
    void SetAsString(const std::string& value);
    void SetAsDate(TDateTime value);
    // The text the editor shows: for an item with a value list, the name of its value
    // ("Sim=1;Não=0" with "0" shows "Não"); otherwise, and for a value the list lacks, the value.
    std::string GetDisplayText() const;
    // Empties the value; OnChange fires when there was a value to empty.
    void Limpar();

    // Told when the editor changes its value by itself (Limpar); the dialog hands the change
    // to the report's DoParamChange.
    std::function<void(TnFraControle& editor, TkqdParamItem& item)> OnChange;

private:
    TkqdParamItem& item_;
};

class VLUM_API TkqdParamItem : public TObject {
public:
    TkqdParamItem(std::string name, TkqdParamKind kind, std::string value);
    ~TkqdParamItem() override;

    const std::string& Name() const { return name_; }
    TkqdParamKind Kind() const { return kind_; }
    // The text the dialog shows for the parameter; empty for print parameters.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { caption_ = caption; }
    // How messages name the parameter: "pDataIni (Data inicial)", or the name alone.
    std::string Label() const;

    // Typed reads raise EConvertError naming the parameter for text that is no date or no
    // integer ("pDataIni (Data inicial): '31/02/2025' não é uma data válida").
    TDateTime GetAsDate() const;
    int GetAsInteger() const;
    // EConvertError as above when the value is not empty and does not read as the
    // parameter's kind (dates, 32-bit integers, floating values); other kinds take any text.
    void CheckKind() const;
    std::string GetAsString() const { return value_; }
    void SetAsDate(TDateTime value);
    void SetAsInteger(int value);
    void SetAsString(const std::string& value) { value_ = value; }
    void SetValue(const std::string& value) { value_ = value; }

    // The values the editor offers with their names, in the text form "Sim=1;Não=0": pairs
    // name=value separated by ";". Empty: the value is entered as it is.
    const std::string& ValueList() const { return valueList_; }
    void SetValueList(const std::string& list) { valueList_ = list; }
    // The name the value list gives the item's value; the value itself when the list has none.
    std::string ValueName() const;
    // The data dictionary entry the item's values come from ("DICSIMNAO"); empty when none.
    const std::string& DictionaryName() const { return dictionaryName_; }
    void SetDictionaryName(const std::string& name) { dictionaryName_ = name; }

    bool Required() const { return required_; }
    bool Enabled() const { return enabled_; }
    void SetRequired(bool flag) { required_ = flag; }
    void SetEnabled(bool flag) { enabled_ = flag; }
    TnFraControle& Editor() { return editor_; }

private:
    // Runs a conversion of the value, naming the parameter in its error.
    template <class Read>
    auto naming(Read read) const;

    std::string name_;
    TkqdParamKind kind_;
    std::string caption_;
    std::string value_;
    std::string valueList_;
    std::string dictionaryName_;
    bool required_ = false;
    bool enabled_ = true;
    TnFraControle editor_;
};

// The run's parameter list: the report's parameters and the print parameters the report writes.
// Names are compared ignoring case (accented letters included) and hold at most 128 characters.
class VLUM_API TkqdPowerParam : public TObject {
public:
    static constexpr size_t kMaxNameLength = 128;  // characters

    TkqdPowerParam();
    ~TkqdPowerParam() override;

    TkqdParamItem& Add(const std::string& name, TkqdParamKind kind, const std::string& value = "");

    // Text of a parameter; empty when the parameter is empty or absent.
    std::string GetValues(const std::string& name) const;
    // Writes a print parameter (created on first use); an empty text clears it.
    void SetValues(const std::string& name, const std::string& text);
    // The item; EkqdError naming the parameter when there is none.
    TkqdParamItem& Param(const std::string& name) const;
    TkqdParamItem* FindParam(const std::string& name) const;
    int GetCount() const;
    TkqdParamItem& GetParams(int index) const;

    void EdRequiredField(const std::string& name, bool flag);
    void EdEnabledField(const std::string& name, bool flag);
    TnFraControle& EdFindFieldControl(const std::string& name);

private:
    std::vector<std::unique_ptr<TkqdParamItem>> items_;
    TextKeyMap<TkqdParamItem*> byName_;
};

// Anything that has a parameter list; the report object is one.
class VLUM_API TkqdPowerQuery : public TObject {
public:
    TkqdPowerQuery();
    ~TkqdPowerQuery() override;
    TkqdPowerParam* GetParams() { return &params_; }
    const TkqdPowerParam* GetParams() const { return &params_; }

private:
    TkqdPowerParam params_;
};
