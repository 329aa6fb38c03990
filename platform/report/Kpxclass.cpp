#include "platform/report/Kpxclass.h"

#include "platform/util/SysUtils.h"

namespace {

std::string missing(const std::string& kind, const std::string& name) {
    return kind + " '" + name + "' não existe no layout do relatório.";
}

}  // namespace

TkpxReport::TkpxReport(int pageLength) : pageLength_(pageLength), handle_(this) {}
TkpxReport::~TkpxReport() = default;

TkpxObject& TkpxReport::object(const std::string& name) const {
    TkpxObject* found = layout_.FindObject(name);
    if (!found) throw Exception(missing("Objeto", name));
    return *found;
}

TkpxLabel& TkpxReport::LabelByName(const std::string& name) const {
    auto* label = dynamic_cast<TkpxLabel*>(&object(name));
    if (!label) throw Exception(missing("Etiqueta", name));
    return *label;
}

TkpxChart& TkpxReport::GraficoByName(const std::string& name) const {
    auto* chart = dynamic_cast<TkpxChart*>(&object(name));
    if (!chart) throw Exception(missing("Gráfico", name));
    return *chart;
}

TkqdImage& TkpxReport::ImageByName(const std::string& name) const {
    auto* image = dynamic_cast<TkqdImage*>(&object(name));
    if (!image) throw Exception(missing("Imagem", name));
    return *image;
}

TkpxSection& TkpxReport::GetSections(int section) const {
    TkpxSection* found = layout_.FindSection(section);
    if (!found) throw Exception("Seção " + IntToStr(section) + " não existe no layout do relatório.");
    return *found;
}

void TkpxReport::RepObjCaption(const std::string& name, const std::string& text) {
    LabelByName(name).SetCaption(text);
}

void TkpxReport::RepPrintSection(int section) {
    TkpxSection& printed = GetSections(section);
    if (!startingPage_ && (pageDue_ || linesUsed_ + printed.Height > pageLength_)) startPage();
    emit(printed);
}

void TkpxReport::startPage() {
    pageDue_ = false;
    startingPage_ = true;
    ++page_;
    linesUsed_ = 0;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{startingPage_};
    if (TkpxSection* header = layout_.FindSection(1)) emit(*header);
}

void TkpxReport::emit(TkpxSection& section) {
    if (OnBeforeSection) OnBeforeSection(this, section.Number());
    events_.emplace_back(snapshot(section));
    linesUsed_ += section.Height;
    if (OnAfterSection) OnAfterSection(this, section.Number());
}

std::string TkpxReport::textOf(const TkpxLabel& label) const {
    if (label.PageNumber) return IntToStr(page_);
    if (!label.PrintParam.empty()) return GetParams()->GetValues(label.PrintParam);
    if (!label.DataField.empty() && !label.CaptionWritten()) {
        if (!dataSet_ || dataSet_->IsEmpty()) return "";
        TField* field = dataSet_->FindField(label.DataField);
        if (!field) return "";
        if (!label.DisplayFormat.empty() && !field->IsNull()) return FormatFloat(label.DisplayFormat, field->AsFloat());
        return field->DisplayText();
    }
    return label.Caption();
}

TkpxSectionPrinted TkpxReport::snapshot(const TkpxSection& section) const {
    TkpxSectionPrinted printed;
    printed.Section = section.Number();
    printed.Page = page_;
    const TkqdPowerParam& params = *GetParams();
    for (int i = 0; i < params.GetCount(); ++i) {
        const TkqdParamItem& item = params.GetParams(i);
        if (item.Kind() == TkqdParamKind::Print && !item.GetAsString().empty())
            printed.Params.emplace_back(item.Name(), item.GetAsString());
    }
    for (const TkpxObject* object : section.Objects) {
        if (!object->Visible) continue;
        if (auto* label = dynamic_cast<const TkpxLabel*>(object)) {
            printed.Captions.emplace_back(label->Name(), textOf(*label));
            if (layout_.RecordFontStyles() && !label->Font.Style.Empty())
                printed.Styles.emplace_back(label->Name(), label->Font.Style.Text());
        } else if (auto* chart = dynamic_cast<const TkpxChart*>(object)) {
            TkpxChartSnapshot shot{chart->Name(), {}};
            for (int s = 0; s < chart->SeriesCount(); ++s) {
                TkpxPairs points;
                for (const auto& point : chart->Series(s).Points())
                    points.emplace_back(point.Label, FloatToStr(point.Value));
                shot.Series.push_back(std::move(points));
            }
            printed.Charts.push_back(std::move(shot));
        }
    }
    if (dataSet_ && dataSet_->Active() && !dataSet_->IsEmpty()) {
        for (int i = 0; i < dataSet_->FieldCount(); ++i) {
            TField* field = dataSet_->Fields(i);
            printed.Row.emplace_back(field->FieldName(), field->DisplayText());
        }
    }
    return printed;
}

void TkpxReport::SetCSLIsPageEnd(bool value) {
    if (value) pageDue_ = true;
}

void TkpxReport::RepEndOfPage(bool value) {
    if (value) pageDue_ = true;
}

void TkpxReport::CSLShowProgress(int done, int total) {
    events_.emplace_back(TkpxProgress{done, total});
    if (ProgressObserver) ProgressObserver(done, total);
}

void TkpxReport::MsgConfigurar(const std::vector<std::string>& columns) { messageColumns_ = columns; }
void TkpxReport::MsgLimparListaMensagem() { messages_.clear(); }
void TkpxReport::MsgMensagem(int kind, const std::string& text) { messages_.push_back({kind, text}); }
