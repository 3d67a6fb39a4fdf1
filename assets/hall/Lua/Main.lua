-- The hall's boot module. The lobby calls these globals when it lists, opens and leaves an inner game.

local kHallGameId = 1001
local innerGames = {}

-- The inner games the hall can enter: every hot-update row but the hall's own, the last row of a game winning.
function SetInnerGame()
  innerGames = {}
  local text = VornHelper.LoadConfigByTableName("HotUpdate")
  if text == "" then return innerGames end
  for _, row in ipairs(Json.Decode(text)) do
    if row.GameId ~= kHallGameId then
      innerGames[row.GameId] = { id = row.GameId, name = row.NameCN, folder = row.NameEN }
    end
  end
  return innerGames
end

-- The lobby's "more games" card: the game listed goes straight in, the first by id when there are several. With none
-- listed the player is told so, rather than left with a card that does nothing. Answers how many games are listed.
function OpenInnerGamePanel()
  local count = 0
  local first = nil
  for id in pairs(innerGames) do
    count = count + 1
    if first == nil or id < first then first = id end
  end
  if first == nil then
    GameController.Instance():CreateHintMessage("暂未开放")
  else
    AppRoot.Get():HallToGame(first)
  end
  return count
end

-- An inner game starts or ends: what the hall listed for it is forgotten until the next SetInnerGame.
function DestoryInnerGame()
  innerGames = {}
end

function InnerGames()
  return innerGames
end
