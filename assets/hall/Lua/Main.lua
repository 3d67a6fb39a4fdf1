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

-- How many games the lobby's panel offers.
function OpenInnerGamePanel()
  local count = 0
  for _ in pairs(innerGames) do count = count + 1 end
  return count
end

-- An inner game starts or ends: what the hall listed for it is forgotten until the next SetInnerGame.
function DestoryInnerGame()
  innerGames = {}
end

function InnerGames()
  return innerGames
end
