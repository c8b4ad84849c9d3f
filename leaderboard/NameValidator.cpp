#include "leaderboard/NameValidator.h"

#include "leaderboard/RankTable.h"

NameValidator::NameValidator(QObject *parent)
    : QValidator(parent)
{ }

QValidator::State NameValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos)
    return RankTable::canHoldName(input) ? Acceptable : Invalid;
}
