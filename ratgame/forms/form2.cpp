#include "ratgame/forms/form2.h"

#include <QCloseEvent>
#include <QPushButton>

namespace quirapo {

Form2::Form2(const Game& game, std::function<void()> onClosed) : game_(game), onClosed_(std::move(onClosed)) {
  SetUpForm(this, "Form2", "Records", 6885, 5820, true, Qt::black);

  for (int i = 0; i < kRecordPlaces; ++i) {
    QFont font("MS Sans Serif");
    font.setBold(true);
    font.setPointSizeF(i == 0 ? 18 : (i == 1 ? 13.5 : 12));
    int y = 10 + i * 31;
    names_[i] = TextLabel(this, ("Label" + std::to_string(i + 1)).c_str(), "");
    scores_[i] = TextLabel(this, ("Label" + std::to_string(i + 11)).c_str(), "");
    names_[i]->setGeometry(20, y, 300, 30);
    scores_[i]->setGeometry(330, y, 90, 30);
    scores_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (MouseLabel* label : {names_[i], scores_[i]}) label->setFont(font);
  }
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("Command1");
  ok->setGeometry(width() / 2 - 40, height() - 40, 80, 28);
  connect(ok, &QPushButton::clicked, this, &QDialog::close);
}

void Form2::Fill() {
  const RecordTable& table = game_.records();
  int highlight = game_.state().recordHighlight;
  for (int i = 0; i < kRecordPlaces; ++i) {
    const char* color = (i + 1 == highlight) ? "yellow" : "white";
    QString style = QString("color: %1; background: transparent;").arg(color);
    names_[i]->setStyleSheet(style);
    scores_[i]->setStyleSheet(style);
    names_[i]->setText(QString::fromStdString(table.names[i]));
    scores_[i]->setText(QString::number(table.scores[i]));
  }
  CentreOnScreen(this);
}

void Form2::closeEvent(QCloseEvent* event) {
  event->accept();
  if (onClosed_) {
    auto closed = std::move(onClosed_);
    onClosed_ = nullptr;
    closed();
  }
}

}  // namespace quirapo
