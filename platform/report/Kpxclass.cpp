/*
 * Paginates the run and records what each printed section showed. RepPrintSection checks whether
 * the section and its due group bands fit in the lines left, starting a page (which prints header
 * section 1) when not, or splitting a memo-grown section across pages. Each part goes through
 * emit, which fires the section events and hands a TkpxSectionPrinted snapshot to the sink. Page
 * number, lines used, the pending page end, the group values last shown and the row stamp last
 * given are shared state, reset by startPage, SetDataSet and SetPrintSink.
 */
#include "platform/report/Kpxclass.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/report/KpxQuebraLinhas.h"
#include "platform/util/SysUtils.h"

namespace {

// The column named by a caption that is a field reference, "[Step_1.Column]" (in any case);
// empty otherwise.
std::string referencedColumn(const std::string& caption) {
    // Example: "[step_1.Total]" gives "Total"; nine characters or fewer, such as "[Step_1.]",
    // cannot name a column and give empty.
    constexpr std::string_view prefix = "[Step_1.";
    if (caption.size() <= prefix.size() + 1 || caption.back() != ']' ||
        !SameText(caption.substr(0, prefix.size()), std::string(prefix)))
        return "";
    return caption.substr(prefix.size(), caption.size() - prefix.size() - 1);
}

std::string missing(const std::string& kind, const std::string& name) {
    return kind + " '" + name + "' não existe no layout do relatório.";
}

}  // namespace

TkpxDMPower::TkpxDMPower() = default;
TkpxDMPower::~TkpxDMPower() = default;

TkpxReport::TkpxReport(int pageLength) : pageLength_(pageLength), handle_(this) {}
TkpxReport::~TkpxReport() = default;

TkpxObject& TkpxReport::object(const std::string& name) const {
    TkpxObject* found = layout_.FindObject(name);
    // A missing name fails as "Objeto"; a name of another kind fails in the typed lookups below
    // with their own word.
    if (!found) throw Exception(missing("Objeto", name));
    return *found;
}

TkpxLabel& TkpxReport::LabelByName(const std::string& name) const {
    auto* label = dynamic_cast<TkpxLabel*>(&object(name));
    if (!label) throw Exception(missing("Etiqueta", name));
    return *label;
}

TkpxGrafico& TkpxReport::GraficoByName(const std::string& name) const {
    auto* chart = dynamic_cast<TkpxGrafico*>(&object(name));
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

void TkpxReport::RepObjCaptionLiteral(const std::string& name, const std::string& text) {
    LabelByName(name).SetLiteralCaption(text);
}

void TkpxReport::SetDataSet(TnClientDataSet* dataSet) {
    dataSet_ = dataSet;
    // Cached key fields belong to the old data set, and the next section must read its row afresh.
    groupsShown_.clear();
    rowGiven_.reset();
}

void TkpxReport::SetPrintSink(TkpxPrintSink* sink) {
    sink_ = sink;
    // A new sink has not seen the last row, so the next detail section carries it in full.
    rowGiven_.reset();
}

void TkpxReport::RepPrintSection(int section) {
    TkpxSection& printed = GetSections(section);
    const MemoLines memos = memoLinesOf(printed);
    const int lines = linesOf(printed, memos);
    const std::vector<TkpxSection*> bands = groupBandsOf(section);
    std::vector<TkpxSection*> due;
    int bandLines = 0;
    for (TkpxSection* band : bands)
        if (groupDue(*band)) {
            due.push_back(band);
            bandLines += band->Height;
        }
    // startingPage_ is set while the header prints, so sections printed from its events go
    // straight onto the new page. Example: 60-line page, 55 used, a 2-line band due, a 4-line
    // section: 61 > 60, so a page starts unless the section holds memos and 57 < 60 leaves room to
    // begin here.
    if (!startingPage_ && (pageDue_ || linesUsed_ + bandLines + lines > pageLength_)) {
        const bool goesOnHere = !memos.empty() && !pageDue_ && linesUsed_ + bandLines < pageLength_;
        if (!goesOnHere) {
            startPage();
            // On a fresh page every band of the section prints again.
            due = bands;
        }
    }
    for (TkpxSection* band : due) {
        // Recording value and page first keeps the band from being due again on this page for the
        // same key.
        GroupShown& shown = groupsShown_[band->Number()];
        shown.value = groupValue(*band);
        shown.page = page_;
        emitWhole(*band);
    }
    // A section printed during the header is never split, even past the page length.
    if (memos.empty() || startingPage_) emit(printed, {0, lines, true, true}, memos);
    else emitGrowing(printed, lines, memos);
}

TkpxReport::MemoLines TkpxReport::memoLinesOf(const TkpxSection& section) const {
    MemoLines memos;
    for (const TkpxObject* object : section.Objects)
        if (const auto* memo = dynamic_cast<const TkpxMemo*>(object); memo && memo->Visible)
            memos.emplace_back(memo, QuebrarLinhas(textOf(*memo), memo->Width / layout_.HorizontalUnit()));
    return memos;
}

int TkpxReport::linesOf(const TkpxSection& section, const MemoLines& memos) {
    int lines = section.Height;
    // Example: height 3 and a memo at top 1 with 5 lines give 6.
    for (const auto& [memo, text] : memos) lines = std::max(lines, memo->Top + static_cast<int>(text.size()));
    return lines;
}

void TkpxReport::emitWhole(TkpxSection& section) {
    const MemoLines memos = memoLinesOf(section);
    emit(section, {0, linesOf(section, memos), true, true}, memos);
}

void TkpxReport::emitGrowing(TkpxSection& section, int lines, const MemoLines& memos) {
    for (int first = 0;;) {
        const int count = std::min(lines - first, std::max(pageLength_ - linesUsed_, 1));
        emit(section, {first, count, first == 0, first + count == lines}, memos);
        first += count;
        if (first == lines) return;
        startPage();
    }
}

std::vector<TkpxSection*> TkpxReport::groupBandsOf(int detail) const {
    std::vector<TkpxSection*> bands;
    for (const auto& [number, section] : layout_.Sections())
        if (!section->GroupKey.empty() && section->GroupDetail == detail) bands.push_back(section.get());
    return bands;
}

bool TkpxReport::groupDue(const TkpxSection& band) {
    const auto shown = groupsShown_.find(band.Number());
    return shown == groupsShown_.end() || shown->second.page != page_ || shown->second.value != groupValue(band);
}

std::optional<std::string> TkpxReport::groupValue(const TkpxSection& band) {
    // No data, an empty set and a null key all give no value, which compares equal, so such rows
    // do not repeat the band on one page.
    if (!dataSet_ || dataSet_->IsEmpty()) return std::nullopt;
    GroupShown& shown = groupsShown_[band.Number()];
    if (!shown.key) {
        // Looked up once per band and cached until SetDataSet clears the map.
        shown.key = dataSet_->FindField(band.GroupKey);
        if (!shown.key)
            throw Exception("Coluna '" + band.GroupKey + "' da faixa de grupo " + IntToStr(band.Number()) +
                            " não existe no conjunto de dados principal.");
    }
    if (shown.key->IsNull()) return std::nullopt;
    return shown.key->AsString();
}

void TkpxReport::startPage() {
    // Set before the header prints, so its page-number labels show the new page and its lines
    // count on it; the guard clears startingPage_ even when an event throws.
    pageDue_ = false;
    startingPage_ = true;
    ++page_;
    linesUsed_ = 0;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{startingPage_};
    if (TkpxSection* header = layout_.FindSection(1)) emitWhole(*header);
}

void TkpxReport::emit(TkpxSection& section, const Part& part, const MemoLines& memos) {
    // The before event fires ahead of the snapshot, so captions its handler sets show in this
    // part.
    if (part.Before && OnBeforeSection) OnBeforeSection(this, section.Number());
    TkpxPrintSink& target = sink();
    const bool detail = target.WantsDetail();
    TkpxSectionPrinted printed = snapshot(section, detail, part, memos);
    if (detail) addRow(printed);
    target.SectionPrinted(*this, printed);
    ++sectionsPrinted_;
    // Lines count before the after event, so a section printed from that handler sees them as
    // used.
    linesUsed_ += part.Count;
    if (part.After && OnAfterSection) OnAfterSection(this, section.Number());
}

std::string TkpxReport::columnText(const TkpxLabel& label, const TField& field) const {
    // A display format applies only to non-null values, read as floating point.
    if (dataSet_->IsEmpty()) return "";
    if (!label.DisplayFormat.empty() && !field.IsNull()) return FormatFloat(label.DisplayFormat, field.AsFloat());
    return field.DisplayText();
}

std::string TkpxReport::textOf(const TkpxLabel& label) const {
    // Precedence: page number, print parameter, data field unless a caption was written over it,
    // literal caption, field-reference caption, plain caption.
    if (label.PageNumber) return IntToStr(page_);
    if (!label.PrintParam.empty()) return GetParams()->GetValues(label.PrintParam);
    if (!label.DataField.empty() && !label.CaptionWritten()) {
        if (!dataSet_) return "";
        TField* field = dataSet_->FindField(label.DataField);
        return field ? columnText(label, *field) : "";
    }
    if (label.CaptionLiteral()) return label.Caption();
    // A caption written as "[Step_1.Column]" shows that column on the row the section prints with.
    const std::string column = referencedColumn(label.Caption());
    if (!column.empty()) return dataSet_ ? columnText(label, *dataSet_->FieldByName(column)) : "";
    return label.Caption();
}

TkpxSectionPrinted TkpxReport::snapshot(const TkpxSection& section, bool detail, const Part& part,
                                        const MemoLines& memos) const {
    TkpxSectionPrinted printed;
    printed.Section = section.Number();
    printed.Page = page_;
    printed.FirstLine = part.First;
    printed.Lines = part.Count;
    // A split part shows only the objects whose top line falls within it.
    const bool whole = part.Before && part.After;
    const auto inPart = [&](const TkpxObject& object) {
        return whole || (object.Top >= part.First && object.Top < part.First + part.Count);
    };
    const TkqdPowerParam& params = *GetParams();
    for (int i = 0; detail && i < params.GetCount(); ++i) {
        const TkqdParamItem& item = params.GetParams(i);
        if (item.Kind() == TkqdParamKind::Print && !item.GetAsString().empty())
            printed.Params.emplace_back(item.Name(), item.GetAsString());
    }
    for (const TkpxObject* object : section.Objects) {
        if (!object->Visible) continue;
        if (auto* memo = dynamic_cast<const TkpxMemo*>(object)) {
            // memos comes from memoLinesOf for this same section, so every visible memo is found.
            const auto& lines = std::find_if(memos.begin(), memos.end(), [memo](const auto& m) { return m.first == memo; })->second;
            const int from = std::max(part.First - memo->Top, 0);
            const int to = std::min(part.First + part.Count - memo->Top, static_cast<int>(lines.size()));
            if (from >= to) continue;
            std::string text;
            for (int i = from; i < to; ++i) text += (i > from ? "\n" : "") + lines[static_cast<size_t>(i)];
            printed.Captions.emplace_back(memo->Name(), text);
            continue;
        }
        if (!inPart(*object)) continue;
        if (auto* image = dynamic_cast<const TkqdImage*>(object)) {
            // The caption is always the placeholder; details are recorded only when an image is
            // held.
            printed.Captions.emplace_back(image->Name(), image->Placeholder());
            if (const auto& shown = image->Image())
                printed.Images.push_back({image->Name(), shown->Formato, shown->Largura, shown->Altura, shown->Bytes.size()});
        } else if (auto* label = dynamic_cast<const TkpxLabel*>(object)) {
            printed.Captions.emplace_back(label->Name(), textOf(*label));
            if (layout_.RecordFontStyles() && !label->Font.Style.Empty())
                printed.Styles.emplace_back(label->Name(), label->Font.Style.Text());
        } else if (auto* grafico = dynamic_cast<const TkpxGrafico*>(object)) {
            printed.Charts.push_back(SnapshotOf(grafico->Name(), grafico->Chart()));
        }
    }
    return printed;
}

void TkpxReport::addRow(TkpxSectionPrinted& printed) {
    if (!dataSet_) return;
    const TnRowStamp stamp = dataSet_->RowStamp();
    if (stamp == rowGiven_) {
        printed.RowAsBefore = true;
        return;
    }
    if (dataSet_->Active() && !dataSet_->IsEmpty()) {
        for (int i = 0; i < dataSet_->FieldCount(); ++i) {
            TField* field = dataSet_->Fields(i);
            printed.Row.emplace_back(field->FieldName(), field->DisplayText());
        }
    }
    // Kept even for an inactive or empty set, so following sections with this stamp are marked as
    // before, with no row.
    rowGiven_ = stamp;
}

void TkpxReport::SetCSLIsPageEnd(bool value) {
    // False never cancels a pending page end; only startPage clears it.
    if (value) pageDue_ = true;
}

void TkpxReport::RepEndOfPage(bool value) {
    if (value) pageDue_ = true;
}

void TkpxReport::CSLShowProgress(int done, int total) {
    progress_ = {done, total};
    sink().ProgressStep(progress_);
    if (!ProgressObserver) return;
    // 64 bits keep done * 1000 from overflowing; a non-positive total gives 0.
    const int thousandths = total > 0 ? static_cast<int>(std::clamp<int64_t>(int64_t{done} * 1000 / total, 0, 1000)) : 0;
    // Example: total 3000, done 1, 2, 3 give 0, 0, 1: the observer hears 1 (progressNotified_
    // starts at -1) and 3, the last step always.
    if (thousandths == progressNotified_ && done != total) return;
    progressNotified_ = thousandths;
    ProgressObserver(done, total);
}

void TkpxReport::MsgConfigurar(const std::vector<std::string>& columns) { messageColumns_ = columns; }
void TkpxReport::MsgLimparListaMensagem() { messages_.clear(); }
void TkpxReport::MsgMensagem(int kind, const std::string& text) { messages_.push_back({kind, text}); }
