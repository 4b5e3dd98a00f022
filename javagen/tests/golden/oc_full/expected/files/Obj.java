class Obj {
   public Obj(){}
   public boolean  eq(Obj arg) {
   return this == arg;
   }
public boolean  neq(Obj arg) {
   return this != arg;
   }
   public Obj cond(boolean  b, Obj t1, Obj t2) {
   if (b) {
   return t1;
   } else {
   return t2;
   }
   }
}
